"""What the tests of the real vychislon.exe under Wine share: a Wine prefix of
the run's own, the programs started in it, the windows read back by
list_windows.exe, and real keys and clicks (xdotool) on the caller's private
display (run_on_display.py)."""
import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

SUPPORT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support")
WINE_RUN = os.path.join(SUPPORT, "wine_run.sh")
STEP_DEADLINE = 20  # seconds for each awaited change on the screen
MAIN_CAPTION = "Вычислон"
APPLICATION_CLASS = "VychislonApplication"
MESSAGE_BOX_CLASS = "#32770"
MENU_CLASS = "#32768"


def fail(message):
    sys.exit(f"{os.path.basename(sys.argv[0])}: {message}")


class Window:
    def __init__(self, line):
        fields = line.strip().split("\t")
        self.class_name, self.text = fields[0], fields[1]
        self.left, self.top, self.right, self.bottom = (int(n) for n in fields[2].split(","))
        self.client_left, self.client_top, self.client_right, self.client_bottom = (
            int(n) for n in fields[3].split(","))
        self.state = set(fields[4].split())
        self.centre = ((self.left + self.right) // 2, (self.top + self.bottom) // 2)
        self.children = []

    def child(self, class_name, text=None, index=0):
        matches = [c for c in self.children if c.class_name == class_name and (text is None or c.text == text)]
        return matches[index] if len(matches) > index else None


def described(top_levels):
    return "; ".join(f"{w.class_name} {w.text!r} ({' '.join(sorted(w.state))})" for w in top_levels)


class Desktop:
    """The Wine session of one prefix, seen through list_windows.exe."""

    def __init__(self, prefix, list_windows):
        self.prefix, self.list_windows = prefix, list_windows

    def start(self, *command):
        """Starts a Windows program of the session; returns its process."""
        return subprocess.Popen([WINE_RUN, *command], stdin=subprocess.DEVNULL,
                                env=dict(os.environ, VYCHISLON_WINEPREFIX=self.prefix))

    def run(self, *command):
        subprocess.run([WINE_RUN, *command], check=True, stdin=subprocess.DEVNULL, timeout=STEP_DEADLINE,
                       env=dict(os.environ, VYCHISLON_WINEPREFIX=self.prefix))

    def output(self, *command):
        """What a console program of the session writes, as text."""
        return subprocess.run([WINE_RUN, *command], capture_output=True, timeout=STEP_DEADLINE,
                              stdin=subprocess.DEVNULL,
                              env=dict(os.environ, VYCHISLON_WINEPREFIX=self.prefix)).stdout.decode("utf-8")

    def windows(self):
        """The visible top-level windows, each with its children."""
        top_levels = []
        for line in self.output(self.list_windows).splitlines():
            if line.startswith("  "):
                top_levels[-1].children.append(Window(line))
            elif line:
                top_levels.append(Window(line))
        return top_levels

    def await_windows(self, condition, what):
        """Polls the windows until condition(windows) gives something, or fails."""
        deadline = time.monotonic() + STEP_DEADLINE
        while True:
            top_levels = self.windows()
            found = condition(top_levels)
            if found:
                return found
            if time.monotonic() > deadline:
                fail(f"{what} not seen within {STEP_DEADLINE} s; seen: {described(top_levels)}")
            time.sleep(0.2)


def top_level(class_name=None, text=None):
    """A condition: the first top-level window of that class and text."""
    def condition(top_levels):
        return next((w for w in top_levels
                     if (class_name is None or w.class_name == class_name) and (text is None or w.text == text)),
                    None)
    return condition


main_window = top_level("VychislonForm", MAIN_CAPTION)


def windows_path(path):
    """The path of a file of this machine in the Wine session, whose drive Z:
    is the root."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=STEP_DEADLINE)


def click(window, button="1", at=None):
    x, y = at or window.centre
    # The server takes the move before the press, which is all that counts;
    # xdotool's --sync would wait 15 s for a pointer already in its place.
    xdotool("mousemove", str(x), str(y), "click", button)


def ended_with(process, expected, what):
    """Fails unless the program ends with the expected exit code in time."""
    try:
        status = process.wait(timeout=STEP_DEADLINE)
    except subprocess.TimeoutExpired:
        fail(f"the program still runs {STEP_DEADLINE} s after {what}")
    if status != expected:
        fail(f"the program ended with {status} after {what}, not {expected}")


@contextlib.contextmanager
def wine_desktop(list_windows):
    """A prefix of the run's own, booted, and its Wine session; afterwards its
    programs are ended and it is removed."""
    if not shutil.which("xdotool"):
        fail("xdotool is not installed (scripts/setup.sh)")
    prefix = tempfile.mkdtemp(prefix="wine-desktop.")
    try:
        # A copy of the run's prefix under CTest; by hand, a boot with its tries.
        subprocess.run([WINE_RUN, "--start", prefix], check=True, stdin=subprocess.DEVNULL, timeout=300)
        yield Desktop(prefix, list_windows)
    finally:
        # Ends this prefix's Wine processes alone, and removes it.
        subprocess.run([WINE_RUN, "--stop", prefix], timeout=60)
        shutil.rmtree(prefix, ignore_errors=True)


@contextlib.contextmanager
def started(desktop, *command):
    """A program started in the session, killed afterwards should it still run."""
    process = desktop.start(*command)
    try:
        yield process
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
