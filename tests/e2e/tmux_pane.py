"""A program running in a pane of a private tmux server, 80x25."""

import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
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
    "C-c": b"\x03",
    "C-z": b"\x1a",
    "C-\\": b"\x1c",
    "C-s": b"\x13",
    "C-q": b"\x11",
}


def key_bytes(tokens):
    """Bytes for a list of key names and literal texts."""
    return b"".join(KEY_BYTES.get(token, token.encode("utf-8")) for token in tokens)


class TmuxPane:
    def __init__(self, program, rows=25, columns=80):
        self.server = f"synthdiv-e2e-{os.getpid()}-{time.monotonic_ns()}"
        self.dir = tempfile.mkdtemp(prefix="synthdiv-e2e-")
        # capture-pane prints the glyphs as UTF-8 only in a UTF-8 locale.
        self.env = dict(os.environ, LC_ALL="C.UTF-8")
        try:
            self._start(program, rows, columns)
        except BaseException:
            self.close()  # never leave a server behind
            raise

    def _start(self, program, rows, columns):
        os.mkfifo(os.path.join(self.dir, "go"))
        wrapper = os.path.join(HERE, "pane_wrapper.py")
        command = shlex.join([sys.executable, wrapper, self.dir, program])
        self.tmux("new-session", "-d", "-x", str(columns), "-y", str(rows), "-s", "e2e", command)
        # The status line would take a row; the wrapper holds the program
        # back until the pane has its full size.
        self.tmux("set-option", "-g", "status", "off")
        self.tmux("resize-window", "-t", "e2e", "-x", str(columns), "-y", str(rows))
        self.wait_for(lambda: self.query("#{pane_width}x#{pane_height}") == f"{columns}x{rows}", "the pane size")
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
        result = subprocess.run(["tmux", "-L", self.server, "-f", "/dev/null", *args], env=self.env,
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
        if data:
            self.tmux("send-keys", "-t", "e2e", "-H", *[f"{b:02x}" for b in data])

    def resize(self, columns, rows):
        self.tmux("resize-window", "-t", "e2e", "-x", str(columns), "-y", str(rows))

    def signal(self, name):
        os.kill(self.pid, getattr(signal, "SIG" + name))

    def screen(self):
        """The pane's rows, trailing blanks dropped."""
        return [line.rstrip(" ") for line in self.tmux("capture-pane", "-p", "-t", "e2e").split("\n")[:-1]]

    def cursor(self):
        """(row, column, visible), counted from 1."""
        x, y, flag = self.query("#{cursor_x},#{cursor_y},#{cursor_flag}").split(",")
        return int(y) + 1, int(x) + 1, flag == "1"

    def stopped(self):
        with open(f"/proc/{self.pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "T"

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
            subprocess.run(["tmux", "-L", self.server, "kill-server"], env=self.env, capture_output=True)
        finally:
            shutil.rmtree(self.dir, ignore_errors=True)
