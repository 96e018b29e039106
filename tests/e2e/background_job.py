"""Started as a background job, the program waits stopped without touching
the terminal, as the kernel stops a job that reaches for it (SIGTTOU); sent
on in the background (`bg`) it stops again; brought forward (`fg`) it takes
the terminal and draws. It must never spin on the signal nor draw from the
background.

The test plays the shell: a session leader that owns the pseudo-terminal
and starts the program in a process group of its own, left in the
background.

    background_job.py PROGRAM
"""

import fcntl
import os
import pty
import select
import signal
import struct
import sys
import termios
import time

DEADLINE = 5.0  # seconds for each change of state


def wait_for(pid, options):
    """The program's next wait status, or None past the deadline."""
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        done, status = os.waitpid(pid, options | os.WNOHANG)
        if done:
            return status
        time.sleep(0.01)
    return None


def drawn(master):
    """What the program has written to the terminal since the last look."""
    out = b""
    while select.select([master], [], [], 0.2)[0]:
        try:
            chunk = os.read(master, 65536)
        except OSError:
            break
        if not chunk:
            break
        out += chunk
    return out


def stopped_by_ttou(status):
    return status is not None and os.WIFSTOPPED(status) and os.WSTOPSIG(status) == signal.SIGTTOU


def shell(program, master, slave, report):
    """Runs in the session leader; writes one line per problem to `report`."""
    os.setsid()
    fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
    found = termios.tcgetattr(slave)
    child = os.fork()
    if child == 0:
        os.setpgid(0, 0)
        for fd in (0, 1, 2):
            os.dup2(slave, fd)
        os.execv(program, [program])
    os.setpgid(child, child)
    problems = []
    if not stopped_by_ttou(wait_for(child, os.WUNTRACED)):
        problems.append("started in the background, it did not stop by SIGTTOU")
    os.kill(child, signal.SIGCONT)  # bg
    if not stopped_by_ttou(wait_for(child, os.WUNTRACED)):
        problems.append("continued in the background, it did not stop again by SIGTTOU")
    if termios.tcgetattr(slave) != found:
        problems.append("it changed the terminal's modes from the background")
    if written := drawn(master):
        problems.append(f"it wrote to the terminal from the background: {written[:40]!r}")
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)  # fg
    os.tcsetpgrp(slave, child)
    os.kill(child, signal.SIGCONT)
    end = time.monotonic() + DEADLINE
    while termios.tcgetattr(slave)[3] & termios.ECHO and time.monotonic() < end:
        time.sleep(0.01)
    if termios.tcgetattr(slave)[3] & termios.ECHO:
        problems.append("brought forward, it did not take the terminal")
    end = time.monotonic() + DEADLINE
    written = b""
    while b"Synthetic Division" not in written and time.monotonic() < end:
        written += drawn(master)
    if b"Synthetic Division" not in written:
        problems.append("brought forward, it did not draw the screen")
    os.kill(child, signal.SIGTERM)
    status = wait_for(child, 0)
    if status is None:
        os.kill(child, signal.SIGKILL)
        problems.append("it did not end by SIGTERM")
    os.write(report, "".join(p + "\n" for p in problems).encode())
    os._exit(0)


def main(program):
    master, slave = pty.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    report_read, report = os.pipe()
    leader = os.fork()
    if leader == 0:
        os.close(report_read)
        shell(program, master, slave, report)
    os.close(report)
    problems = b""
    while chunk := os.read(report_read, 65536):
        problems += chunk
    os.waitpid(leader, 0)
    for problem in problems.decode().splitlines():
        print("failed:", problem)
    if not problems:
        print("stopped in the background, twice; drew once brought forward")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: background_job.py PROGRAM")
    sys.exit(main(sys.argv[1]))
