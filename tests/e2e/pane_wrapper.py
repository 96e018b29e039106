"""Runs inside the tmux pane, as a shell with job control would run a program.

It waits until the harness has sized the window, records the terminal modes
before and after the program, its exit status, when it ended and the CPU
time it used, and then holds the pane so that its last screen can still be
read. The program runs in a process group of its own in the foreground, so
a stop signal really stops it and the wrapper keeps waiting meanwhile.

    pane_wrapper.py DIRECTORY PROGRAM [SIGNAL...]

The named signals (HUP, ...) start out ignored in the program, as under nohup.
Two files in DIRECTORY, written by the harness, shape the run: `environment`
(NAME=VALUE lines set for the program alone) and `shell_after` (when present,
an interactive shell takes the pane once the program has ended, so the tests
can type at its prompt as a user would).
"""

import os
import resource
import signal
import subprocess
import sys
import time


def modes():
    """The terminal's modes, or None once the terminal is gone."""
    result = subprocess.run(["stty", "-g"], capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else None


def write(directory, name, text):
    # Written whole and then renamed, so the harness never reads half a file.
    path = os.path.join(directory, name)
    with open(path + ".tmp", "w") as f:
        f.write(text + "\n")
    os.rename(path + ".tmp", path)


def program_environment(directory):
    environment = dict(os.environ)
    with open(os.path.join(directory, "environment")) as f:
        for line in f:
            name, _, value = line.rstrip("\n").partition("=")
            environment[name] = value
    return environment


def run_shell():
    """A plain POSIX shell with a short prompt and no start-up files."""
    environment = {k: v for k, v in os.environ.items() if k not in ("ENV", "PS1")}
    environment.update(PS1="$ ", LC_ALL="C.UTF-8")
    os.execvpe("sh", ["sh", "-i"], environment)


def take_foreground():
    # Claiming the terminal from a background group would stop us otherwise.
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    os.tcsetpgrp(0, os.getpgrp())
    signal.signal(signal.SIGTTOU, signal.SIG_DFL)


def main():
    directory, program = sys.argv[1], sys.argv[2]
    ignored = [getattr(signal, "SIG" + name) for name in sys.argv[3:]]
    with open(os.path.join(directory, "go")) as go:
        go.read()
    write(directory, "before", modes())

    def become_foreground_job():
        os.setpgid(0, 0)
        take_foreground()
        # Crash signals sent by the tests must not leave core files about.
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        # tmux starts its panes with SIGTTIN and SIGTTOU ignored; a shell
        # gives its jobs the default actions.
        for number in (signal.SIGTTIN, signal.SIGTTOU):
            signal.signal(number, signal.SIG_DFL)
        for number in ignored:
            signal.signal(number, signal.SIG_IGN)

    child = subprocess.Popen([program], preexec_fn=become_foreground_job, env=program_environment(directory))

    # When the terminal goes away its session leader (this wrapper) gets
    # SIGHUP; a shell passes it on to its jobs, waking a stopped one, and so
    # does this wrapper, staying to record how the program ended.
    def pass_hangup_on(number, frame):
        for sent in (signal.SIGHUP, signal.SIGCONT):
            try:
                os.kill(child.pid, sent)
            except ProcessLookupError:
                pass

    signal.signal(signal.SIGHUP, pass_hangup_on)
    write(directory, "pid", str(child.pid))
    _, wait_status, usage = os.wait4(child.pid, 0)
    ended = time.monotonic()
    child.returncode = os.waitstatus_to_exitcode(wait_status)  # reaped here, not by Popen
    signal.signal(signal.SIGHUP, signal.SIG_DFL)

    write(directory, "ended", repr(ended))
    write(directory, "cpu", repr(usage.ru_utime + usage.ru_stime))
    try:
        take_foreground()
        after = modes()
    except OSError:
        after = None
    if after is not None:
        write(directory, "after", after)
    returncode = child.returncode
    write(directory, "status", str(returncode if returncode >= 0 else 128 - returncode))
    if after is None:
        return  # no terminal left to hold
    if os.path.exists(os.path.join(directory, "shell_after")):
        run_shell()
    signal.pause()


if __name__ == "__main__":
    main()
