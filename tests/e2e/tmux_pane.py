"""A program running in a pane of a private tmux server, 80x25."""

import fcntl
import os
import re
import shlex
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# Named keys as the bytes a terminal sends for them.
KEY_BYTES = {
    "Enter": b"\r",
    "Backspace": b"\x7f",
    "BackspaceH": b"\x08",
    "Left": b"\x1b[D",
    "LeftSS3": b"\x1bOD",
    "CtrlLeft": b"\x1b[1;5D",
    "Up": b"\x1b[A",
    "Right": b"\x1b[C",
    "Home": b"\x1b[1~",
    "End": b"\x1b[4~",
    "Delete": b"\x1b[3~",
    "F1": b"\x1bOP",
    "F12": b"\x1b[24~",
    "Esc": b"\x1b",
    "Space": b" ",
    "C-a": b"\x01",
    "C-g": b"\x07",
    "C-c": b"\x03",
    "C-z": b"\x1a",
    "C-\\": b"\x1c",
    "C-s": b"\x13",
    "C-q": b"\x11",
}


# What the terminal's line-drawing set draws for each letter.
LINE_DRAWING = dict(zip("jklmnqtuvwx", "┘┐┌└┼─├┤┴┬│"))
SGR = re.compile(r"\x1b\[[0-9;:]*m")


def shown_text(captured):
    """A row captured with its attributes (capture-pane -e) as the glyphs the
    terminal shows: tmux marks cells drawn from the line-drawing set with SO
    and SI, and colours with SGR sequences."""
    out, line_drawing = [], False
    for c in SGR.sub("", captured):
        if c in "\x0e\x0f":
            line_drawing = c == "\x0e"
        else:
            out.append(LINE_DRAWING.get(c, c) if line_drawing else c)
    return "".join(out)


def escaped(text):
    """Bytes for a text written with Python string escapes (\\x1b, \\n)."""
    return text.encode("latin-1").decode("unicode_escape").encode("latin-1")


def key_bytes(tokens):
    """Bytes for a list of key names and literal texts. `N*{ ... }` repeats
    what it encloses N times, so a long stream of keys stays one line."""
    out, pos = _key_group(list(tokens), 0)
    if pos != len(tokens):
        raise ValueError("a '}' closes no group")
    return out


def _key_group(tokens, pos):
    out = bytearray()
    while pos < len(tokens):
        token = tokens[pos]
        if token == "}":
            return bytes(out), pos
        repeat = re.fullmatch(r"(\d+)\*\{", token)
        if repeat:
            inner, pos = _key_group(tokens, pos + 1)
            if pos == len(tokens):
                raise ValueError(f"{token} is never closed")
            out += inner * int(repeat.group(1))
        elif raw := re.fullmatch(r"0x([0-9a-fA-F]{2})(?:\.\.0x([0-9a-fA-F]{2}))?", token):
            # Raw bytes, as a terminal may send them: 0x9b, or 0x80..0xff.
            first = int(raw.group(1), 16)
            out += bytes(range(first, int(raw.group(2) or raw.group(1), 16) + 1))
        else:
            out += KEY_BYTES.get(token, token.encode("utf-8"))
        pos += 1
    return bytes(out), pos


def running(pid):
    """Whether the process is alive; a zombie has finished all it will do."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


class TmuxPane:
    """`ignored` names signals the program starts with ignored (as under
    nohup); `record_output` keeps every byte the pane receives, for output();
    `environment` holds variables set for the program only (TERM, LC_ALL);
    with `shell_after` an interactive shell takes the pane once the program
    has ended, as the user's shell would."""

    def __init__(self, program, rows=25, columns=80, ignored=(), record_output=False, environment=None,
                 shell_after=False):
        self.dir = tempfile.mkdtemp(prefix="synthdiv-e2e-")
        # The server's socket lives in the case's own folder, so removing the
        # folder leaves nothing behind (tmux -L would leave one in /tmp).
        self.socket = os.path.join(self.dir, "tmux")
        # capture-pane prints the glyphs as UTF-8 only in a UTF-8 locale.
        self.env = dict(os.environ, LC_ALL="C.UTF-8")
        self.recording = record_output
        self.typed = 0  # bytes sent to the program as keys
        self.read_before_keys = None
        self.peak_at_start = None
        self.recorded = b""
        self.slower = None  # the thread that keeps the terminal slow, if any
        # Read by the wrapper in the pane before it starts the program.
        with open(os.path.join(self.dir, "environment"), "w") as f:
            f.writelines(f"{name}={value}\n" for name, value in (environment or {}).items())
        if shell_after:
            open(os.path.join(self.dir, "shell_after"), "w").close()
        self.wrapper_pid = None
        try:
            self._start(program, rows, columns, ignored)
        except BaseException:
            self.close()  # never leave a server behind
            raise

    def _start(self, program, rows, columns, ignored):
        os.mkfifo(os.path.join(self.dir, "go"))
        wrapper = os.path.join(HERE, "pane_wrapper.py")
        command = shlex.join([sys.executable, wrapper, self.dir, program, *ignored])
        self.tmux("new-session", "-d", "-x", str(columns), "-y", str(rows), "-s", "e2e", command)
        self.wrapper_pid = int(self.query("#{pane_pid}"))
        # The status line would take a row; the wrapper holds the program
        # back until the pane has its full size.
        self.tmux("set-option", "-g", "status", "off")
        self.tmux("resize-window", "-t", "e2e", "-x", str(columns), "-y", str(rows))
        self.wait_for(lambda: self.query("#{pane_width}x#{pane_height}") == f"{columns}x{rows}", "the pane size")
        if self.recording:
            # The marker file tells when the copy is complete after the pipe closes.
            output = shlex.quote(os.path.join(self.dir, "output"))
            self.tmux("pipe-pane", "-O", "-t", "e2e", f"cat > {output}; touch {output}.done")
        go = self.wait_for(self._open_go, "the wrapper in the pane")
        os.write(go, b"go\n")
        os.close(go)
        self.pid = int(self.wait_for(lambda: self.read_file("pid"), "the program's pid"))

    def _open_go(self):
        # Without a reader yet this fails at once instead of blocking, so a
        # wrapper that never started is a timeout, not a hang.
        try:
            return os.open(os.path.join(self.dir, "go"), os.O_WRONLY | os.O_NONBLOCK)
        except OSError:
            return None

    def tmux(self, *args):
        result = subprocess.run(["tmux", "-S", self.socket, "-f", "/dev/null", *args], env=self.env,
                                capture_output=True, check=True)
        return result.stdout.decode("utf-8")

    def query(self, format_string):
        return self.tmux("display-message", "-p", "-t", "e2e", format_string).rstrip("\n")

    def read_file(self, name):
        try:
            with open(os.path.join(self.dir, name)) as f:
                return f.read().strip()
        except FileNotFoundError:
            return None

    def send(self, tokens):
        data = key_bytes(tokens)
        self.typed += len(data)
        if data:
            self.tmux("send-keys", "-t", "e2e", "-H", *[f"{b:02x}" for b in data])

    def paste(self, data):
        """Bytes typed in one go, as a terminal pastes them: tmux writes them
        to the program as fast as it reads, in large chunks."""
        self.typed += len(data)
        path = os.path.join(self.dir, "paste")
        with open(path, "wb") as f:
            f.write(data)
        self.tmux("load-buffer", "-b", "paste", path)
        # -r: line feeds stay line feeds; -d: the buffer goes once pasted.
        self.tmux("paste-buffer", "-r", "-d", "-b", "paste", "-t", "e2e")

    def close_terminal(self):
        """The terminal goes away under the program, as when its window is closed."""
        self.tmux("kill-pane", "-t", "e2e")

    def write_to_terminal(self, data):
        """Bytes written to the terminal from outside, as another program might."""
        tty = self._open_tty(os.O_WRONLY)
        try:
            os.write(tty, data)
        finally:
            os.close(tty)

    def resize(self, columns, rows):
        self.tmux("resize-window", "-t", "e2e", "-x", str(columns), "-y", str(rows))

    def slow_terminal(self, pause, between):
        """From now on the terminal takes the program's output only in bursts,
        as a busy terminal does: the tmux server is stopped for `pause`
        seconds at a time, `between` seconds apart. The program sees no
        signal; its writes just block meanwhile."""
        self.normal_terminal()
        server = int(self.tmux("display-message", "-p", "#{pid}").strip())
        self.slowing = threading.Event()

        def stop_and_go(done):
            while not done.is_set():
                os.kill(server, signal.SIGSTOP)
                done.wait(pause)
                os.kill(server, signal.SIGCONT)
                done.wait(between)

        self.slower = threading.Thread(target=stop_and_go, args=(self.slowing,), daemon=True)
        self.slower.start()

    def normal_terminal(self):
        if self.slower is not None:
            self.slowing.set()
            self.slower.join()
            self.slower = None

    def signal(self, name):
        os.kill(self.pid, getattr(signal, "SIG" + name))

    def screen(self):
        """The pane's rows as shown, trailing blanks dropped."""
        captured = self.tmux("capture-pane", "-e", "-p", "-t", "e2e").split("\n")[:-1]
        return [shown_text(line).rstrip(" ") for line in captured]

    def cursor(self):
        """(row, column, visible), counted from 1."""
        x, y, flag = self.query("#{cursor_x},#{cursor_y},#{cursor_flag}").split(",")
        return int(y) + 1, int(x) + 1, flag == "1"

    def stopped(self):
        with open(f"/proc/{self.pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "T"

    def wait_for_start(self):
        """For a program that draws nothing at first (line mode): from here
        on, the bytes it reads are counted."""
        self.read_before_keys = self._bytes_read() - self.typed
        self.peak_at_start = self.peak_memory()

    def wait_for_first_screen(self):
        """Waits until the program has drawn its first screen, and so has put
        the terminal in raw mode: a key typed earlier would meet the modes it
        found (CR turned into LF). From here on, the bytes it reads are
        counted; by then it has read all it reads at start-up."""
        self.wait_for(lambda: any(self.screen()), "the first screen")
        self.read_before_keys = self._bytes_read() - self.typed
        self.peak_at_start = self.peak_memory()

    def all_input_read(self):
        """Whether the program has read every key byte sent to it: none waits
        in the terminal, and its read() calls have taken at least that many."""
        tty = self._open_tty(os.O_RDONLY | os.O_NONBLOCK)
        try:
            waiting = struct.unpack("i", fcntl.ioctl(tty, termios.FIONREAD, b"\0" * 4))[0]
        finally:
            os.close(tty)
        return waiting == 0 and self._bytes_read() - self.read_before_keys >= self.typed

    def _open_tty(self, flags):
        # Never as a controlling terminal of the harness.
        return os.open(self.query("#{pane_tty}"), flags | os.O_NOCTTY)

    def _bytes_read(self):
        with open(f"/proc/{self.pid}/io") as f:
            return int(f.readline().split()[1])  # rchar

    def alive(self):
        return os.path.exists(f"/proc/{self.pid}")

    def peak_memory(self):
        """The program's peak resident memory so far, in bytes (VmHWM)."""
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) * 1024
        raise RuntimeError("no VmHWM in /proc status")

    def output(self):
        """Every byte the program wrote to the terminal so far. Recording ends
        here: the copy is closed so that nothing is still on its way."""
        path = os.path.join(self.dir, "output")
        if self.recording:
            self.recording = False
            self.tmux("pipe-pane", "-t", "e2e")
            self.wait_for(lambda: os.path.exists(path + ".done"), "the copy of the output")
            with open(path, "rb") as f:
                self.recorded = f.read()
        return self.recorded

    def modes_now(self):
        tty = self.query("#{pane_tty}")
        return subprocess.run(["stty", "-g", "-F", tty], capture_output=True, check=True, text=True).stdout.strip()

    def wait_for(self, condition, what, timeout=10.0):
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value is not None and value is not False:  # a descriptor may be 0
                return value
            if time.monotonic() > deadline:
                raise TimeoutError(f"timed out waiting for {what}")
            time.sleep(0.02)

    def close(self):
        try:
            self.normal_terminal()
            subprocess.run(["tmux", "-S", self.socket, "kill-server"], env=self.env, capture_output=True)
            # The hangup reaches the wrapper, which still writes down how the
            # program ended; a folder removed under it would keep those files.
            # A program that outlives its terminal is the case's to report,
            # so this waits a while and never fails.
            deadline = time.monotonic() + 10
            while self.wrapper_pid is not None and running(self.wrapper_pid) and time.monotonic() < deadline:
                time.sleep(0.01)
        finally:
            shutil.rmtree(self.dir, ignore_errors=True)
