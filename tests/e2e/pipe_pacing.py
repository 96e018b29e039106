"""In pipe mode the same bytes give the same screens however the pipe
delivers them: all at once, a byte at a time with pauses, or cut in two at
any position with a pause longer than a terminal's wait for a lone Esc.

    pipe_pacing.py PROGRAM
"""

import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

# Longer than the terminal's wait for a lone Esc, which must not apply here.
PAUSE = 0.08
AFTER = b"\n\n1\n\n\n"  # ends the entry, then a root, so the coefficient shows
INPUTS = {
    "CSI Left": b"12\x1b[D" + AFTER,
    "SS3 Left": b"12\x1bOD" + AFTER,
    "CSI with parameters": b"12\x1b[1;5D3" + AFTER,
    "CSI of another key": b"12\x1b[3~4" + AFTER,
    "Esc then a plain byte": b"12\x1bx3" + AFTER,
    "Esc twice then Left": b"45\x1b\x1b[D6" + AFTER,
    "Esc at the end of input": b"12\n\n\x1b",
    "SS3 cut by the end of input": b"7\n\n\x1bO",
    "UTF-8 bar": b"1\xe2\x94\x822" + AFTER,
}


def run(program, pieces):
    child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    for index, piece in enumerate(pieces):
        if index:
            time.sleep(PAUSE)
        child.stdin.write(piece)
        child.stdin.flush()
    child.stdin.close()
    out = child.stdout.read()
    error = child.stderr.read()
    return child.wait(), out, error


def deliveries(data):
    """(label, pieces) for every way the case feeds `data`."""
    yield "a byte at a time", [data[i : i + 1] for i in range(len(data))]
    for cut in range(1, len(data)):
        yield f"cut after byte {cut}", [data[:cut], data[cut:]]


def main(program):
    # Every delivery of every case at once: each spends its time asleep
    # between pieces, so side by side the whole takes about as long as the
    # slowest one, a byte at a time.
    ways = [(name, label, pieces) for name, data in INPUTS.items() for label, pieces in deliveries(data)]
    with ThreadPoolExecutor(max_workers=len(ways) + len(INPUTS)) as pool:
        results = pool.map(lambda way: run(program, way[2]), ways)
        expected = dict(zip(INPUTS, pool.map(lambda data: run(program, [data]), INPUTS.values())))
        failures = 0
        for (name, label, _), got in zip(ways, results):
            if got != expected[name]:
                failures += 1
                print(f"{name}, {label}: status {got[0]}, output {got[1]!r}")
                print(f"  all at once: status {expected[name][0]}, output {expected[name][1]!r}")
    for name in INPUTS:
        print(f"{name}: {sum(way[0] == name for way in ways)} deliveries compared")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: pipe_pacing.py PROGRAM")
    sys.exit(main(sys.argv[1]))
