#!/usr/bin/env python3
"""What a paste costs the program: the same bytes pasted into a terminal and
piped in, side by side in one run, with the CPU time the program used and
the bytes it wrote.

    bench/paste_cost.py PROGRAM [MEGABYTES] [ROUNDS]

Two pastes: digits into one entry field, and whole divisions ("2", Enter,
a key for the result pause, over and over). The terminal is a pseudo-terminal
read as fast as the program writes; the pipe run gets the same bytes on
standard input. Each round runs both, in turn; the ratio of the CPU times is
given for every round, then as the median and the spread over the rounds.
"""

import os
import pty
import statistics
import struct
import subprocess
import sys
import termios
import threading
import time
import fcntl

START = b"1\r-6\r11\r-6\r\r"  # four coefficients, then the divisor prompt


def pastes(megabytes):
    size = int(megabytes * 1_000_000)
    digits = b"1" * size + b"\r\r\r"  # one long entry, an empty one, an empty root
    divisions = START + b"2\rx" * (size // 3) + b"\r"
    return {"digits into one field": digits, "divisions": divisions}


def cpu_of(usage):
    return usage.ru_utime + usage.ru_stime


def on_terminal(program, data):
    master, slave = pty.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))

    def own_terminal():
        os.setsid()
        fcntl.ioctl(0, termios.TIOCSCTTY, 0)

    # A named terminal and a UTF-8 locale, whatever the caller's are, as for
    # the other terminal figures: TERM=dumb would measure line mode instead.
    environment = dict(os.environ, TERM="xterm-256color", LC_ALL="C.UTF-8")
    child = subprocess.Popen([program], stdin=slave, stdout=slave, stderr=slave, preexec_fn=own_terminal,
                             env=environment)
    os.close(slave)
    written = [0]
    seen = bytearray()
    ready = threading.Event()

    def drain():
        while True:
            try:
                chunk = os.read(master, 1 << 16)
            except OSError:
                return
            if not chunk:
                return
            written[0] += len(chunk)
            if not ready.is_set():
                seen.extend(chunk)
                if b"Synthetic Division" in seen:
                    ready.set()

    reader = threading.Thread(target=drain, daemon=True)
    reader.start()
    ready.wait(5)
    start = time.monotonic()
    view = memoryview(data)
    while view:
        n = os.write(master, view[: 1 << 16])
        view = view[n:]
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.monotonic() - start
    reader.join(5)
    os.close(master)
    return cpu_of(usage), elapsed, written[0], os.waitstatus_to_exitcode(status)


def on_pipe(program, data):
    start = time.monotonic()
    child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    written = [0]

    def drain():
        while chunk := child.stdout.read(1 << 16):
            written[0] += len(chunk)

    reader = threading.Thread(target=drain, daemon=True)
    reader.start()
    child.stdin.write(data)
    child.stdin.close()
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.monotonic() - start
    reader.join(5)
    return cpu_of(usage), elapsed, written[0], os.waitstatus_to_exitcode(status)


# The digits paste is held to this many times the pipe's CPU; the divisions
# paste only reported (its pipe run writes every screen as text).
DIGITS_GOAL = 1.5


def main():
    if len(sys.argv) not in (2, 3, 4):
        sys.exit("usage: paste_cost.py PROGRAM [MEGABYTES] [ROUNDS]")
    program = sys.argv[1]
    megabytes = float(sys.argv[2]) if len(sys.argv) >= 3 else 1.0
    rounds = int(sys.argv[3]) if len(sys.argv) == 4 else 5
    print(f"{'paste':<24}{'where':<10}{'CPU s':>8}{'wall s':>8}{'MB written':>12}{'exit':>6}")
    ratios = {}
    for round_number in range(1, rounds + 1):
        for name, data in pastes(megabytes).items():
            figures = {}
            for where, run in (("terminal", on_terminal), ("pipe", on_pipe)):
                cpu, elapsed, written, status = run(program, data)
                figures[where] = cpu
                print(f"{name:<24}{where:<10}{cpu:>8.3f}{elapsed:>8.2f}{written / 1e6:>12.3f}{status:>6}")
            ratio = figures["terminal"] / figures["pipe"] if figures["pipe"] > 0 else float("inf")
            ratios.setdefault(name, []).append(ratio)
            print(f"{'':<24}{'ratio':<10}{ratio:>8.2f}  (terminal CPU / pipe CPU, round {round_number})")
    print()
    for name, values in ratios.items():
        goal = f"goal <= {DIGITS_GOAL}x: {'yes' if statistics.median(values) <= DIGITS_GOAL else 'NO'}" \
            if name == "digits into one field" else "reported only"
        print(f"{name:<24}terminal / pipe CPU, median of {len(values)}: {statistics.median(values):.2f}"
              f"  spread {min(values):.2f}-{max(values):.2f}  {goal}")


if __name__ == "__main__":
    main()
