"""Runs one end-to-end case file against the program in a tmux pane.

A case is a list of steps. Each step is an action followed by what the pane
must show once the program has acted on it; the harness polls until it does,
so a slow machine only makes the test slower. Lines:

    # comment
    keys: 1 Enter -6 Enter      key names (see tmux_pane.KEY_BYTES), literal text,
                                raw bytes (0x9b, 0x80..0xff), N*{ ... } repeats
    paste: 500*{ 2 Enter }      the same, pasted in one go through a tmux buffer
    signal: TERM                 sent to the program from outside
    resize: 70x25                the window's new size
    write: \x1b[2Jjunk           bytes written to the terminal from outside
                                 (Python string escapes), as another program might
    close: terminal              the pane is killed: the terminal goes away
    terminal: slow               from here on the terminal takes output only in
                                 bursts, 80 ms apart, as a busy one does
                                 ("terminal: normal" ends that)
    |Synthetic Division          the screen, row by row; rows not given are blank
    cursor: 2,10 visible         row, column, visible or hidden
    exit: 0                      the program's exit status, a number or the name of
                                 the signal that ended it (TERM); the terminal
                                 modes must then be as before it ran
    ended: 0 or HUP              the same without the modes, for a terminal gone;
                                 either status will do
    ended within: 1s             time from the step's action to the program's end
    cpu under: 200ms             CPU time the program used in its whole life
    memory under: 16MB           its peak resident memory so far (not checked
                                 under AddressSanitizer, which inflates it)
    written: 3 times (x - 2)     how often the program wrote the text to the
                                 terminal in all (a row drawn from blank is
                                 written whole)
    written under: 1MB           all the bytes the program wrote to the terminal
    output: clean                nothing it wrote reached the terminal as a raw
                                 control byte: only text, CR, LF, BS, CSI
                                 sequences and the choice of the line-drawing
                                 set or ASCII (output is recorded up to the
                                 first step that checks it)
    output: ascii                the same, and no byte above 0x7F
    input: read                  the program has read every key byte sent so far
                                 (for keys that show nothing, as under the notice)
    modes: found | raw           the pane's terminal modes while the program lives
    state: stopped | running     whether the program is stopped by a signal

Before the steps:

    repeat: signal = TERM HUP    run the case once per value, $signal replaced
    ignore: HUP                  the program starts with these signals ignored
    environment: TERM=dumb LC_ALL=C
                                 variables set for the program alone
    after exit: shell            once the program has ended, a shell takes the
                                 pane (prompt "$ "), and the keys of later
                                 steps go to it
    starts: blank                the program draws nothing until it is given
                                 keys (line mode): the first step waits only
                                 for it to start
    sanitized: skip              not run on a program built with AddressSanitizer
                                 (for a case that is a long haul there and whose
                                 memory figure means nothing there)

The first step has no action: it is the screen the program starts with. No
action is taken before the program has drawn it, and so set its modes.
"""

import itertools
import re
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean
from tmux_pane import TmuxPane, escaped, key_bytes  # noqa: E402

ROWS = 25
SKIPPED = 77  # the return code ctest takes for a skipped test
ACTIONS = ("keys", "paste", "signal", "resize", "write", "close", "terminal")
# A pasted megabyte takes tmux and the program a while on a loaded machine.
STEP_TIMEOUT = {"paste": 120.0}


class Step:
    def __init__(self, action=None, argument=None):
        self.action, self.argument = action, argument
        self.screen = []
        self.cursor = None
        self.exit = None
        self.ended = None
        self.ended_within = None
        self.cpu_under = None
        self.memory_under = None
        self.output = None
        self.written = []  # (times, text)
        self.written_under = None
        self.input = None
        self.modes = None
        self.state = None
        self.started = None  # when the action was taken


class Case:
    def __init__(self, label):
        self.label = label
        self.ignored = []
        self.environment = {}
        self.shell_after = False
        self.starts_blank = False
        self.skip_sanitized = False
        self.steps = [Step()]


def exit_status(value):
    """A number, or 128 + n for the name of the signal n that ended the program."""
    if value.lstrip("-").isdigit():
        return int(value)
    return 128 + signal.Signals["SIG" + value.removeprefix("SIG")].value


def quantity(value, units):
    number, unit = re.fullmatch(r"([\d.]+)\s*(\w+)", value).groups()
    return float(number) * units[unit]


SECONDS = {"s": 1.0, "ms": 1e-3}
BYTES = {"kB": 1024, "MB": 1024 * 1024}


def variants(path):
    """The case's lines once per combination of its repeat values."""
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f]
    names, values = [], []
    for line in lines:
        if line.startswith("repeat:"):
            name, _, listed = line.partition(":")[2].partition("=")
            names.append(name.strip())
            values.append(listed.split())
    for combination in itertools.product(*values):
        text = lines
        for name, value in zip(names, combination):
            text = [line.replace("$" + name, value) for line in text]
        yield ", ".join(f"{n}={v}" for n, v in zip(names, combination)), text


def parse(path, label, lines):
    case = Case(label)
    steps = case.steps
    for number, line in enumerate(lines, 1):
        if line.startswith("|"):
            steps[-1].screen.append(line[1:].rstrip(" "))
            continue
        if not line.strip() or line.startswith("#"):
            continue
        key, _, value = line.partition(":")
        value = value.strip()
        if key in ACTIONS:
            steps.append(Step(key, value))
        elif key == "repeat":
            pass
        elif key == "ignore":
            case.ignored = value.split()
        elif key == "environment":
            case.environment = dict(item.split("=", 1) for item in value.split())
        elif key == "after exit" and value == "shell":
            case.shell_after = True
        elif key == "starts" and value == "blank":
            case.starts_blank = True
        elif key == "sanitized" and value == "skip":
            case.skip_sanitized = True
        elif key == "cursor":
            place, visibility = value.split()
            row, column = place.split(",")
            steps[-1].cursor = (int(row), int(column), visibility == "visible")
        elif key == "exit":
            steps[-1].exit = exit_status(value)
        elif key == "ended":
            steps[-1].ended = [exit_status(v.strip()) for v in value.split(" or ")]
        elif key == "ended within":
            steps[-1].ended_within = quantity(value, SECONDS)
        elif key == "cpu under":
            steps[-1].cpu_under = quantity(value, SECONDS)
        elif key == "memory under":
            steps[-1].memory_under = quantity(value, BYTES)
        elif key == "output" and value in ("clean", "ascii"):
            steps[-1].output = value
        elif key == "written under":
            steps[-1].written_under = quantity(value, BYTES)
        elif key == "written" and " times " in value:
            times, _, text = value.partition(" times ")
            steps[-1].written.append((int(times), text))
        elif key == "input" and value == "read":
            steps[-1].input = value
        elif key == "modes":
            steps[-1].modes = value
        elif key == "state":
            steps[-1].state = value
        else:
            raise ValueError(f"{path}:{number}: cannot read {line!r}")
    return case


# CSI sequences, and the two designations of G0: line drawing and ASCII.
CSI = re.compile(r"\x1b\[[0-?]*[ -/]*[@-~]|\x1b\([0B]")
RAW_CONTROL = re.compile(r"[\x00-\x07\x09\x0b\x0c\x0e-\x1f\x7f-\x9f]")


def raw_control_bytes(data):
    """Where the output holds bytes that are not UTF-8, or a control byte that
    is no part of the frame writer's vocabulary (CR, LF, BS, CSI sequences)."""
    try:
        text = CSI.sub("", data.decode("utf-8"))
    except UnicodeDecodeError as error:
        return [f"not UTF-8 at byte {error.start}: {data[max(0, error.start - 16):error.start + 16]!r}"]
    return [f"raw {m.group()!r} in {text[max(0, m.start() - 16):m.start() + 16]!r}"
            for m in itertools.islice(RAW_CONTROL.finditer(text), 5)]


def act(pane, step):
    step.started = time.monotonic()
    if step.action == "keys":
        pane.send(step.argument.split())
    elif step.action == "paste":
        pane.paste(key_bytes(step.argument.split()))
    elif step.action == "signal":
        pane.signal(step.argument)
    elif step.action == "resize":
        columns, rows = step.argument.split("x")
        pane.resize(int(columns), int(rows))
    elif step.action == "write":
        pane.write_to_terminal(escaped(step.argument))
    elif step.action == "close":
        pane.close_terminal()
    elif step.action == "terminal" and step.argument == "slow":
        pane.slow_terminal(pause=0.08, between=0.01)
    elif step.action == "terminal":
        pane.normal_terminal()


def mismatches(pane, step):
    """What differs from the step's expectations that may still come about,
    as readable lines; empty when all hold."""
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
    for expected in (step.exit, step.ended):
        if expected is None:
            continue
        allowed = expected if isinstance(expected, list) else [expected]
        status = pane.read_file("status")
        if status is None:
            problems.append("the program has not ended")
        elif int(status) not in allowed:
            problems.append(f"exit status: expected {' or '.join(map(str, allowed))}, got {status}")
        elif pane.alive():
            problems.append("the program's process is still there")
    if step.exit is not None and not problems and pane.read_file("after") != pane.read_file("before"):
        problems.append(f"terminal modes not restored:\n  before {pane.read_file('before')}\n"
                        f"  after  {pane.read_file('after')}")
    if step.input and not pane.all_input_read():
        problems.append("the program has not read every key sent")
    if step.modes:
        found = pane.modes_now() == pane.read_file("before")
        if found != (step.modes == "found"):
            problems.append(f"terminal modes: expected {step.modes}")
    if step.state and pane.stopped() != (step.state == "stopped"):
        problems.append(f"the program is not {step.state}")
    return problems


def verdicts(pane, step, sanitized):
    """The step's measured expectations, taken once everything else holds:
    figures as readable lines, and what failed."""
    figures, problems = [], []
    if step.ended_within is not None:
        took = float(pane.read_file("ended")) - step.started
        figures.append(f"ended {took * 1000:.1f} ms after the {step.action}")
        if took > step.ended_within:
            problems.append(f"the program took {took:.3f} s to end, more than {step.ended_within} s")
    if step.cpu_under is not None:
        used = float(pane.read_file("cpu"))
        figures.append(f"CPU time {used * 1000:.1f} ms")
        if used > step.cpu_under:
            problems.append(f"the program used {used:.3f} s of CPU time, more than {step.cpu_under} s")
    if step.memory_under is not None:
        if sanitized:
            figures.append("peak memory not checked: the program runs under AddressSanitizer")
        else:
            peak = pane.peak_memory()
            figures.append(f"peak memory {peak / 1024:.0f} kB ({pane.peak_at_start / 1024:.0f} kB at the first screen)")
            if peak > step.memory_under:
                problems.append(f"peak memory {peak} bytes, more than {step.memory_under:.0f}")
    if step.output:
        data = pane.output()
        figures.append(f"{len(data)} bytes written to the terminal")
        problems += raw_control_bytes(data)
        if step.output == "ascii" and (high := [b for b in data if b > 0x7F]):
            problems.append(f"{len(high)} bytes above 0x7F, the first {high[0]:#x}")
    if step.written_under is not None:
        size = len(pane.output())
        figures.append(f"{size} bytes written to the terminal")
        if size >= step.written_under:
            problems.append(f"{size} bytes written to the terminal, not under {step.written_under:.0f}")
    for times, text in step.written:
        found = pane.output().count(text.encode("utf-8"))
        figures.append(f"{text!r} written {found} times")
        if found != times:
            problems.append(f"{text!r} was written {found} times, expected {times}")
    return figures, problems


def describe(index, step):
    return f"step {index}" + (f" ({step.action}: {step.argument[:60]})" if step.action else " (start)")


def run_case(program, path, case, asan):
    recorded = any(s.output or s.written or s.written_under is not None for s in case.steps)
    pane = TmuxPane(program, ignored=case.ignored, record_output=recorded, environment=case.environment,
                    shell_after=case.shell_after)
    try:
        if case.starts_blank:
            pane.wait_for_start()
        else:
            pane.wait_for_first_screen()
        for index, step in enumerate(case.steps):
            act(pane, step)
            try:
                pane.wait_for(lambda: not mismatches(pane, step), "the expected screen",
                              STEP_TIMEOUT.get(step.action, 10.0))
            except TimeoutError:
                print(f"{path}: {case.label}{describe(index, step)} never matched:",
                      *mismatches(pane, step), sep="\n  ")
                try:
                    print("screen was:", *[f"|{row}" for row in pane.screen()], sep="\n")
                except subprocess.CalledProcessError:
                    print("the terminal is gone")
                return False
            figures, problems = verdicts(pane, step, asan)
            for figure in figures:
                print(f"{case.label}{describe(index, step)}: {figure}")
            if problems:
                print(f"{path}: {case.label}{describe(index, step)}:", *problems, sep="\n  ")
                return False
        return True
    finally:
        pane.close()


def sanitized(program):
    """Whether the program is built with AddressSanitizer, whose shadow memory
    and quarantine make its resident memory no measure of the program's."""
    with open(program, "rb") as f:
        return b"__asan_init" in f.read()


def run(program, path):
    asan = sanitized(program)
    failed = 0
    for label, lines in variants(path):
        case = parse(path, f"[{label}] " if label else "", lines)
        if case.skip_sanitized and asan:
            print("the program is built with AddressSanitizer: skipped")
            return SKIPPED
        failed += not run_case(program, path, case, asan)
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: terminal_case.py PROGRAM CASE_FILE")
    if shutil.which("tmux") is None:
        print("tmux is not installed: skipped")
        sys.exit(SKIPPED)
    sys.exit(run(sys.argv[1], sys.argv[2]))
