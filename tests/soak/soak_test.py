#!/usr/bin/env python3
"""Runs thousands of divisions through one headless session and checks that
memory does not grow with the number of divisions. Prints the figures; the
time per division is reported, never judged (machines vary)."""

import subprocess
import sys
import tempfile
import time

# Peak memory moves by up to ~200 kB from run to run whatever the session,
# with where the loader and the kernel place mappings; with address-space
# randomisation off it is the same every run. Each figure is still the least
# of a few runs, for machines where it cannot be switched off.
RUNS = 3
ALLOWED_GROWTH_KB = 64


def session(divisions: int) -> bytes:
    # Eight coefficients, then alternating roots with a key at each pause.
    keys = b"1\n-1/3\n2.5\n-7\n1E10\n3/7\n-0.125\n42\n"
    roots = [b"2", b"-1/7", b"0.5", b"100", b"-3", b"1E-5", b"7/3", b"0"]
    for i in range(divisions):
        keys += roots[i % len(roots)] + b"\n" + b" "
    return keys + b"\n"


def fixed_layout() -> list[str]:
    probe = subprocess.run(["setarch", "-R", "true"], capture_output=True)
    return ["setarch", "-R"] if probe.returncode == 0 else []


def run(binary: str, divisions: int) -> tuple[int, float]:
    # GNU time reports the peak of synthdiv alone; a child forked from this
    # script would count the interpreter's own pages as well.
    with tempfile.TemporaryFile() as keys, tempfile.NamedTemporaryFile("r") as report:
        keys.write(session(divisions))
        keys.seek(0)
        start = time.perf_counter()
        status = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name, *LAYOUT, binary],
                                stdin=keys, stdout=subprocess.DEVNULL).returncode
        elapsed = time.perf_counter() - start
        peak_kb = int(report.read().split()[-1])
    if status != 0:
        sys.exit(f"synthdiv exited with {status} after {divisions} divisions")
    return peak_kb, elapsed


LAYOUT = fixed_layout()


def main() -> None:
    binary = sys.argv[1]
    divisions = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    small = [run(binary, 10) for _ in range(RUNS)]
    big = [run(binary, divisions) for _ in range(RUNS)]
    small_rss, small_time = min(r for r, _ in small), min(t for _, t in small)
    big_rss, big_time = min(r for r, _ in big), min(t for _, t in big)
    print(f"peak RSS (least of {RUNS} runs): {small_rss} KB after 10 divisions, {big_rss} KB after {divisions}")
    print(f"time: {small_time * 1000:.1f} ms for 10, {big_time * 1000:.1f} ms for {divisions} "
          f"({big_time / divisions * 1e6:.1f} us per division)")
    if big_rss - small_rss > ALLOWED_GROWTH_KB:
        sys.exit(f"memory grew by {big_rss - small_rss} KB")


if __name__ == "__main__":
    main()
