"""Runs one end-to-end case file against the program in a tmux pane.

A case is a list of steps. Each step is an action followed by what the pane
must show once the program has acted on it; the harness polls until it does,
so a slow machine only makes the test slower. Lines:

    # comment
    keys: 1 Enter -6 Enter      key names (see tmux_pane.KEY_BYTES) or literal text
    signal: TERM                 sent to the program from outside
    resize: 70x25                the window's new size
    |Synthetic Division          the screen, row by row; rows not given are blank
    cursor: 2,10 visible         row, column, visible or hidden
    exit: 0                      the program's exit status (128 + n for signal n);
                                 the terminal modes must then be as before it ran
    modes: found | raw           the pane's terminal modes while the program lives
    state: stopped | running     whether the program is stopped by a signal

The first step has no action: it is the screen the program starts with.
"""

import shutil
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
from tmux_pane import TmuxPane  # noqa: E402

ROWS = 25


class Step:
    def __init__(self, action=None, argument=None):
        self.action, self.argument = action, argument
        self.screen = []
        self.cursor = None
        self.exit = None
        self.modes = None
        self.state = None


def parse(path):
    steps = [Step()]
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.startswith("|"):
                steps[-1].screen.append(line[1:].rstrip(" "))
                continue
            if not line.strip() or line.startswith("#"):
                continue
            key, _, value = line.partition(":")
            value = value.strip()
            if key in ("keys", "signal", "resize"):
                steps.append(Step(key, value))
            elif key == "cursor":
                place, visibility = value.split()
                row, column = place.split(",")
                steps[-1].cursor = (int(row), int(column), visibility == "visible")
            elif key == "exit":
                steps[-1].exit = int(value)
            elif key == "modes":
                steps[-1].modes = value
            elif key == "state":
                steps[-1].state = value
            else:
                raise ValueError(f"{path}:{number}: cannot read {line!r}")
    return steps


def act(pane, step):
    if step.action == "keys":
        pane.send(step.argument.split())
    elif step.action == "signal":
        pane.signal(step.argument)
    elif step.action == "resize":
        columns, rows = step.argument.split("x")
        pane.resize(int(columns), int(rows))


def mismatches(pane, step):
    """What differs from the step's expectations, as readable lines; empty when all hold."""
    problems = []
    if step.screen:
        expected = step.screen + [""] * (ROWS - len(step.screen))
        actual = pane.screen()
        actual += [""] * (len(expected) - len(actual))
        for row, (want, got) in enumerate(zip(expected, actual), 1):
            if want != got:
                problems.append(f"row {row}: expected {want!r}\n        got      {got!r}")
    if step.cursor and pane.cursor() != step.cursor:
        problems.append(f"cursor: expected {step.cursor}, got {pane.cursor()}")
    if step.exit is not None:
        status = pane.read_file("status")
        if status is None:
            problems.append("the program has not ended")
        elif int(status) != step.exit:
            problems.append(f"exit status: expected {step.exit}, got {status}")
        elif pane.read_file("after") != pane.read_file("before"):
            problems.append(f"terminal modes not restored:\n  before {pane.read_file('before')}\n"
                            f"  after  {pane.read_file('after')}")
    if step.modes:
        found = pane.modes_now() == pane.read_file("before")
        if found != (step.modes == "found"):
            problems.append(f"terminal modes: expected {step.modes}")
    if step.state and pane.stopped() != (step.state == "stopped"):
        problems.append(f"the program is not {step.state}")
    return problems


def run(program, path):
    pane = TmuxPane(program)
    try:
        for index, step in enumerate(parse(path)):
            act(pane, step)
            try:
                pane.wait_for(lambda: not mismatches(pane, step), "the expected screen")
            except TimeoutError:
                label = f"step {index}" + (f" ({step.action}: {step.argument})" if step.action else " (start)")
                print(f"{path}: {label} never matched:", *mismatches(pane, step), sep="\n  ")
                print("screen was:", *[f"|{row}" for row in pane.screen()], sep="\n")
                return 1
        return 0
    finally:
        pane.close()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: terminal_case.py PROGRAM CASE_FILE")
    if shutil.which("tmux") is None:
        print("tmux is not installed: skipped")
        sys.exit(77)
    sys.exit(run(sys.argv[1], sys.argv[2]))
