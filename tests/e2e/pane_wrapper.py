"""Runs inside the tmux pane, as a shell with job control would run a program.

It waits until the harness has sized the window, records the terminal modes
before and after the program and its exit status, and then holds the pane
so that its last screen can still be read. The program runs in a process
group of its own in the foreground, so a stop signal really stops it and
the wrapper keeps waiting meanwhile.
"""

import os
import signal
import subprocess
import sys


def modes():
    return subprocess.run(["stty", "-g"], capture_output=True, text=True, check=True).stdout.strip()


def write(directory, name, text):
    # Written whole and then renamed, so the harness never reads half a file.
    path = os.path.join(directory, name)
    with open(path + ".tmp", "w") as f:
        f.write(text + "\n")
    os.rename(path + ".tmp", path)


def take_foreground():
    # Claiming the terminal from a background group would stop us otherwise.
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    os.tcsetpgrp(0, os.getpgrp())
    signal.signal(signal.SIGTTOU, signal.SIG_DFL)


def main():
    directory, program = sys.argv[1], sys.argv[2]
    with open(os.path.join(directory, "go")) as go:
        go.read()
    write(directory, "before", modes())

    def become_foreground_job():
        os.setpgid(0, 0)
        take_foreground()

    child = subprocess.Popen([program], preexec_fn=become_foreground_job)
    write(directory, "pid", str(child.pid))
    returncode = child.wait()
    take_foreground()
    write(directory, "after", modes())
    write(directory, "status", str(returncode if returncode >= 0 else 128 - returncode))
    signal.pause()


if __name__ == "__main__":
    main()
