"""A small desktop on a private X server, for the tests that need a window
manager (focus, Alt+F4, the sizes it gives): openbox with its stock key
bindings, or i3, a tiling one that gives each window the size of its tile and
refuses any other; and folders of the run's own for the runtime files, the
configuration and the cache. The program then runs under a session bus of
its own (`dbus-run-session`)."""
import os
import shutil
import signal
import subprocess
import tempfile
import time

from Xlib import X, XK
from Xlib.ext import xtest

from x11_session import DEADLINE, wait_for


WINDOW_MANAGERS = ("openbox", "i3")

# The time from one key press to the next, room for the program to act on
# the first (open a menu, move the focus) before the second arrives.
KEY_SPACING = 0.04
# xdotool's names for the modifiers of a chord such as "alt+F4".
MODIFIER_KEYS = {"alt": "Alt_L", "ctrl": "Control_L", "shift": "Shift_L", "super": "Super_L"}


def window_manager_command(name, folder):
    """The command line of window manager `name`, with what it reads written into `folder`."""
    if name == "openbox":
        return ["openbox", "--sm-disable"]  # no configuration: the stock rc.xml
    # A configuration of its own, without the bar and the first start's wizard of the system's.
    config = os.path.join(folder, "i3.config")
    with open(config, "w", encoding="utf-8") as file:
        file.write("# i3 config file (v4)\nfont pango:DejaVu Sans 8\n")
    return ["i3", "-c", config]


class DesktopSession:
    """A window manager (openbox unless told) on `display_name`; `env` is the
    environment for programs on it, made from `base_env` (the process's own
    unless told)."""

    def __init__(self, conn, display_name, window_manager="openbox", base_env=None):
        self.folder = tempfile.mkdtemp(prefix="vychislon-desktop-")
        os.chmod(self.folder, 0o700)
        self.env = dict(base_env or os.environ, DISPLAY=display_name, QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=self.folder,
                        XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                        XDG_CACHE_HOME=os.path.join(self.folder, "cache"))
        self.conn = conn
        self.last_key = 0.0
        self.window_manager = subprocess.Popen(window_manager_command(window_manager, self.folder), env=self.env,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        check = conn.intern_atom("_NET_SUPPORTING_WM_CHECK")
        try:
            # The window manager's own mark, a 1x1 override-redirect window off the screen.
            self.mark = wait_for("the window manager",
                                 lambda: conn.screen().root.get_full_property(check, X.AnyPropertyType)).value[0]
        except AssertionError:
            self.close()
            raise

    def start(self, program):
        """Starts `program` under its own session bus, in a process group of its own."""
        return subprocess.Popen(["dbus-run-session", "--", program], env=self.env, stdin=subprocess.DEVNULL,
                                start_new_session=True)

    def keys(self, *names):
        """Real key presses (XTest) into the active window, one after another,
        each a name or a chord of names ("alt+F4") as xdotool spells them."""
        for name in names:
            codes = [self.conn.keysym_to_keycode(XK.string_to_keysym(MODIFIER_KEYS.get(part, part)))
                     for part in name.split("+")]
            assert all(codes), f"no key for {name!r} in the display's keyboard map"
            time.sleep(max(0.0, self.last_key + KEY_SPACING - time.monotonic()))
            for code in codes:
                xtest.fake_input(self.conn, X.KeyPress, code)
            for code in reversed(codes):
                xtest.fake_input(self.conn, X.KeyRelease, code)
            self.conn.sync()
            self.last_key = time.monotonic()

    def active_window(self):
        """The id of the window the window manager has made active, or None."""
        active = self.conn.intern_atom("_NET_ACTIVE_WINDOW")
        value = self.conn.screen().root.get_full_property(active, X.AnyPropertyType)
        return value.value[0] if value and len(value.value) else None

    def open_popup(self):
        """The geometry of the viewable override-redirect window (an open menu), or None."""
        for child in self.conn.screen().root.query_tree().children:
            attributes = child.get_attributes()
            if child.id != self.mark and attributes.override_redirect and attributes.map_state == X.IsViewable:
                return child.get_geometry()
        return None

    def close(self):
        self.window_manager.terminate()
        self.window_manager.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def end_process_group(process):
    """Ends what `DesktopSession.start` started, bus included, if it still runs."""
    if process.poll() is None:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
