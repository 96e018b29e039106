"""A terminal that stops reading must not make the program unkillable.

The program runs on a pseudo-terminal whose other end is never read, so its
output backs up and its writes block. Each signal that ends the program is
then sent: the program must die by it within moments, with the terminal
modes put back as found, and the last bytes waiting for the terminal must
give it back whole: CAN to end a sequence cut in half, then the cursor
placed and shown (and ASCII selected where the line-drawing set is used),
not the middle of an abandoned frame.

A stop (SIGTSTP) that comes while the write is blocked is held back; a
SIGCONT after it cancels it, as the kernel cancels a pending stop, so once
the terminal reads again the program goes on instead of stopping itself.

    stalled_terminal.py PROGRAM
"""

import fcntl
import os
import platform
import pty
import re
import resource
import signal
import struct
import subprocess
import sys
import termios
import time

# Signals from outside, one the program causes itself, and one whose default
# action the program had no handler for until recently.
SIGNALS = ["TERM", "INT", "HUP", "QUIT", "USR1", "ALRM", "RTMIN", "SEGV", "ABRT"]
# Where the glyphs go out as the line-drawing set, the restore also selects
# ASCII again; a few signals are enough to show that way out.
ASCII_SIGNALS = ["TERM", "HUP", "SEGV"]
LOCALES = {"C.UTF-8": rb"", "C": rb"\x1b\(B"}
START = b"1\r-6\r11\r-6\r\r"
# A division and the key that ends its pause, typed apart so both screens are
# drawn.
TYPED = [b"2\r", b"x"]
SKIPPED = 77  # the return code ctest takes for a skipped test
DEADLINE = 1.0  # seconds from the signal to the end; a blocked write never ends


def start(program, locale, session=True):
    """The program on a new pseudo-terminal: as the leader of a session the
    terminal belongs to, or (`session` false) in a process group of its own
    inside ours, where a stop signal really stops it: the kernel ignores
    stops in a group with no parent outside it, as a session leader's is."""
    master, slave = pty.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    found = termios.tcgetattr(slave)

    def own_terminal():
        if session:
            os.setsid()
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)
        else:
            os.setpgid(0, 0)
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))

    environment = dict(os.environ, LC_ALL=locale)
    child = subprocess.Popen([program], stdin=slave, stdout=slave, stderr=slave, preexec_fn=own_terminal,
                             env=environment)
    return child, master, slave, found


def wait_until(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.01)
    return False


WRITE_SYSCALL = {"x86_64": 1, "aarch64": 64}.get(platform.machine())


def in_write(pid):
    """Whether the process sits in write(), as the kernel tells."""
    with open(f"/proc/{pid}/syscall") as f:
        return f.read().split()[0] == str(WRITE_SYSCALL)


def stall(child, master, slave):
    """Types divisions until the program's output backs up and it blocks in
    a write to the terminal."""
    if not wait_until(lambda: not termios.tcgetattr(slave)[3] & termios.ECHO, 5):
        return "the program never set raw mode"
    os.set_blocking(master, False)
    os.write(master, START)
    typed, blocked_since = 0, None
    end = time.monotonic() + 20
    while time.monotonic() < end:
        if child.poll() is not None:
            return f"the program ended early with status {child.returncode}"
        if not in_write(child.pid):
            blocked_since = None
        elif blocked_since is None:
            blocked_since = time.monotonic()
        elif time.monotonic() - blocked_since > 0.2:
            return None
        try:
            os.write(master, TYPED[typed % 2])
            typed += 1
        except BlockingIOError:
            pass
        time.sleep(0.005)
    return "the program never blocked on the terminal"


def queued(master):
    """What waits for the terminal to read, now that the program is gone."""
    data = b""
    while True:
        try:
            chunk = os.read(master, 65536)
        except (BlockingIOError, OSError):
            return data
        if not chunk:
            return data
        data += chunk


def restore_problem(data, locale):
    """Why the bytes left for the terminal do not end in a whole restore."""
    restore = rb"\x18\x1b\[\d*(;\d+)?H" + LOCALES[locale] + rb"\x1b\[\?25h"
    if re.search(restore + rb"\Z", data):
        return None
    return f"the terminal is left with {data[-40:]!r}, not a whole restore"


def run(program, name, locale):
    number = signal.Signals["SIG" + name]
    child, master, slave, found = start(program, locale)
    try:
        problem = stall(child, master, slave)
        if problem:
            return problem
        sent = time.monotonic()
        os.kill(child.pid, number)
        try:
            child.wait(DEADLINE)
        except subprocess.TimeoutExpired:
            return f"still running {DEADLINE} s after SIG{name}, blocked on the terminal"
        took = time.monotonic() - sent
        if child.returncode != -number:
            return f"status {child.returncode} after SIG{name}, not death by it"
        if termios.tcgetattr(slave)[:6] != found[:6]:
            return "the terminal modes were not put back"
        problem = restore_problem(queued(master), locale)
        if problem:
            return problem
        print(f"SIG{name} in {locale}: died by it {took * 1000:.1f} ms after it was sent")
        return None
    finally:
        if child.poll() is None:
            child.kill()
            child.wait()
        os.close(master)
        os.close(slave)


def stopped(pid):
    with open(f"/proc/{pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()[0] == "T"


def held_back_stop(program):
    """A stop and then a continue while the write is blocked: once the
    terminal reads again, the program must still be running."""
    child, master, slave, _ = start(program, "C.UTF-8", session=False)
    try:
        problem = stall(child, master, slave)
        if problem:
            return problem
        os.kill(child.pid, signal.SIGTSTP)
        time.sleep(0.05)
        os.kill(child.pid, signal.SIGCONT)
        time.sleep(0.05)
        # The terminal reads again: the blocked write ends, and so does
        # every frame after it.
        end = time.monotonic() + 1.0
        while time.monotonic() < end:
            queued(master)
            if stopped(child.pid):
                return "stopped itself after it had been continued"
            time.sleep(0.01)
        print("SIGTSTP then SIGCONT while blocked: still running once the terminal read again")
        return None
    finally:
        if stopped(child.pid):
            os.kill(child.pid, signal.SIGCONT)
        child.kill()
        child.wait()
        os.close(master)
        os.close(slave)


def main(program):
    if WRITE_SYSCALL is None or not os.path.exists(f"/proc/{os.getpid()}/syscall"):
        print("cannot tell here whether a process is blocked in a write")
        return SKIPPED
    failures = 0
    for locale, names in (("C.UTF-8", SIGNALS), ("C", ASCII_SIGNALS)):
        for name in names:
            problem = run(program, name, locale)
            if problem:
                failures += 1
                print(f"SIG{name} in {locale}: {problem}")
    problem = held_back_stop(program)
    if problem:
        failures += 1
        print(f"SIGTSTP then SIGCONT while blocked: {problem}")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: stalled_terminal.py PROGRAM")
    sys.exit(main(sys.argv[1]))
