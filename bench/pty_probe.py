"""Measures the program through a pseudo-terminal (run by hand, not a test).

    python3 bench/pty_probe.py build/dev/app/synthdiv

Prints, for the program and for a baseline run the same way in the same
run: the time from start to the first screen, the bytes of that screen, and
for one typed key the bytes written back and the time until they arrive.
The baselines are `echo` for start-up and `cat` in raw mode for keys, the
floor any program on this terminal could reach.
"""

import fcntl
import os
import select
import signal
import statistics
import struct
import sys
import termios
import time

SHOW_CURSOR = b"\x1b[?25h"


def spawn(argv, rows=25, columns=80):
    """Starts argv on a new pty of the given size; returns (pid, master fd, start time)."""
    start = time.perf_counter()
    pid, master = os.forkpty()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        # A named terminal and a UTF-8 locale, whatever the caller's are.
        os.execvpe(argv[0], argv, dict(os.environ, TERM="xterm-256color", LC_ALL="C.UTF-8"))
    return pid, master, start


def read_until(master, done, timeout=5.0):
    """Reads until done(bytes so far) holds; returns (bytes, arrival time of the last chunk)."""
    data, arrived = b"", None
    deadline = time.perf_counter() + timeout
    while not done(data):
        ready, _, _ = select.select([master], [], [], max(0.0, deadline - time.perf_counter()))
        if not ready:
            raise TimeoutError(f"no more output after {data!r}")
        chunk = os.read(master, 65536)
        arrived = time.perf_counter()
        if not chunk:
            break
        data += chunk
    return data, arrived


def drain(master, quiet=0.1):
    """Everything written until the program has been silent for `quiet` seconds."""
    data = b""
    while select.select([master], [], [], quiet)[0]:
        chunk = os.read(master, 65536)
        if not chunk:
            break
        data += chunk
    return data


def key_round_trip(master, key, echo_done):
    sent = time.perf_counter()
    os.write(master, key)
    data, arrived = read_until(master, echo_done)
    return data, arrived - sent


def stop(pid, master):
    os.kill(pid, signal.SIGTERM)
    os.waitpid(pid, 0)
    os.close(master)


def median_ms(samples):
    return statistics.median(samples) * 1000


def probe_program(program, rounds):
    starts, screens = [], []
    for _ in range(rounds):
        pid, master, start = spawn([program])
        screen, arrived = read_until(master, lambda d: SHOW_CURSOR in d)
        starts.append(arrived - start)
        screens.append(len(screen) + len(drain(master, 0.02)))
        stop(pid, master)

    pid, master, _ = spawn([program])
    read_until(master, lambda d: SHOW_CURSOR in d)
    drain(master)
    typed, backspaces, latencies = [], [], []
    for _ in range(rounds):
        # A digit, then Backspace to take it back, so the line never fills up.
        data, seconds = key_round_trip(master, b"7", lambda d: len(d) > 0)
        typed.append(len(data + drain(master, 0.02)))
        latencies.append(seconds)
        data, _ = key_round_trip(master, b"\x7f", lambda d: len(d) > 0)
        backspaces.append(len(data + drain(master, 0.02)))
    os.write(master, b"1")
    drain(master)
    os.write(master, b"\r")
    entry_pass = len(drain(master))
    stop(pid, master)
    return {"start": starts, "screen": screens, "typed": typed, "backspace": backspaces, "latency": latencies,
            "entry": entry_pass}


def probe_baseline(rounds):
    starts, latencies = [], []
    for _ in range(rounds):
        pid, master, start = spawn(["echo", "Synthetic Division"])
        _, arrived = read_until(master, lambda d: b"Division" in d)
        starts.append(arrived - start)
        os.waitpid(pid, 0)
        os.close(master)
    pid, master, _ = spawn(["sh", "-c", "stty raw -echo && echo ready && exec cat"])
    read_until(master, lambda d: b"ready" in d)
    drain(master, 0.05)
    for _ in range(rounds):
        # Paced like the program's keys: an idle CPU takes longer to wake.
        _, seconds = key_round_trip(master, b"7", lambda d: len(d) > 0)
        latencies.append(seconds)
        drain(master, 0.02)
    stop(pid, master)
    return {"start": starts, "latency": latencies}


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    ours = probe_program(program, rounds)
    base = probe_baseline(rounds)
    print(f"{'median of ' + str(rounds):<34}{'synthdiv':>12}{'baseline':>12}")
    print(f"{'start to first screen (ms)':<34}{median_ms(ours['start']):>12.2f}{median_ms(base['start']):>12.2f}")
    print(f"{'bytes of the start-up screen':<34}{statistics.median(ours['screen']):>12.0f}{'':>12}")
    print(f"{'bytes for one typed character':<34}{statistics.median(ours['typed']):>12.0f}{1:>12}")
    print(f"{'key to echo (ms)':<34}{median_ms(ours['latency']):>12.3f}{median_ms(base['latency']):>12.3f}")
    print(f"{'bytes for one Backspace':<34}{statistics.median(ours['backspace']):>12.0f}{'':>12}")
    print(f"{'bytes for Enter (next entry pass)':<34}{ours['entry']:>12}{'':>12}")


if __name__ == "__main__":
    main()
