#!/usr/bin/env python3
"""The functions a program runs before it writes its first screen, one
linker symbol a line, for the release build's start-up order
(app/first_screen_functions.txt):

    bench/latency/first_screen_functions.py build/bench/app/synthdiv > app/first_screen_functions.txt

The program is started on a pseudo-terminal under callgrind, which writes
out what ran so far when write_all, the call that sends a frame, first
returns; the program is then ended. Needs valgrind and binutils.
"""

import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DEADLINE_S = 60


def functions_before_first_write(program):
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "callgrind.out")
        command = [
            "valgrind", "--tool=callgrind", "--demangle=no", "--dump-after=*write_all*",
            "--callgrind-out-file=" + out, program,
        ]
        # script gives the program a terminal; its own input stays open so
        # that the program waits for keys once its first screen is out.
        run = subprocess.Popen(["script", "-qec", shlex.join(command), "/dev/null"], stdin=subprocess.PIPE,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        first_part = out + ".1"
        deadline = time.monotonic() + DEADLINE_S
        while not dump_complete(first_part):
            if run.poll() is not None or time.monotonic() > deadline:
                stop(run, signal.SIGKILL)
                sys.exit("no first screen from " + program)
            time.sleep(0.1)
        stop(run, signal.SIGTERM)
        return symbols_of(first_part, os.path.realpath(program))


def stop(run, how):
    """Ends the program and its terminal, if they have not ended already."""
    try:
        os.killpg(run.pid, how)
    except ProcessLookupError:
        pass
    run.wait()


def dump_complete(path):
    """A callgrind dump ends with its totals line."""
    try:
        with open(path, encoding="utf-8", errors="replace") as dump:
            return any(line.startswith("totals:") for line in dump)
    except FileNotFoundError:
        return False


def symbols_by_address(program):
    """The program's function symbols by address, and its entry point's."""
    symbols = {}
    for line in subprocess.run(["nm", program], capture_output=True, text=True, check=True).stdout.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in "tTwW":
            symbols.setdefault(int(parts[0], 16), parts[2])
    header = subprocess.run(["readelf", "-h", program], capture_output=True, text=True, check=True).stdout
    entry = int(re.search(r"Entry point address:\s+(0x[0-9a-f]+)", header).group(1), 16)
    return symbols, symbols[entry]


def symbols_of(dump, program):
    """The functions of `program` itself (not of the C library) in a callgrind
    dump, with callgrind's marks for recursion ('2) taken off."""
    by_address, entry = symbols_by_address(program)
    objects, functions, found = {}, {}, set()
    current_object = None
    for line in open(dump, encoding="utf-8", errors="replace"):
        match = re.match(r"^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
        if not match:
            continue
        kind, number, name = match.groups()
        names = objects if kind.endswith("ob") else functions
        if name:
            names[number] = name
        if kind == "ob":
            current_object = objects.get(number)
        elif kind == "fn" and current_object == program:
            found.add(re.sub(r"'\d+$", "", functions[number]))
    # callgrind names some local functions by their address, and the
    # program's entry by "(below main)".
    named = set()
    for name in found:
        if name == "(below main)":
            named.add(entry)
        elif name.startswith("0x"):
            named.add(by_address[int(name, 16)])
        else:
            named.add(name)
    return sorted(named)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for tool in ("valgrind", "script", "nm", "readelf"):
        if shutil.which(tool) is None:
            sys.exit(tool + " is not installed")
    for name in functions_before_first_write(sys.argv[1]):
        print(name)


if __name__ == "__main__":
    main()
