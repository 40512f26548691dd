#!/usr/bin/python3
"""The real program on a real X server (Xvfb, no window manager): its window
appears with its caption, WM_CLASS carries the application title, and it
ends with exit code 0 when closed as a window manager closes windows (a
WM_DELETE_WINDOW message), by "Выход" in its context menu, and on SIGTERM.
The error box's caption is the title formed from any file name; Qt's own
command-line options change nothing; when it cannot start (no display
named, the display gone, no Wayland plugin, a limit on descriptors or
memory too low, too few descriptors left free) one line names the cause
and it ends with 1. Run by Debian's python3, which has python3-xlib."""
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile

from Xlib import X, display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from calculator_windows import caption, open_error_box, open_popup  # noqa: E402
from checks import Checks  # noqa: E402
from side_by_side import run_side_by_side  # noqa: E402
from x11_session import DEADLINE, click_at, close_as_window_manager, find_window, wait_for  # noqa: E402

# Where Qt's plugins are installed, as Qt's own tool says.
QT_PLUGINS = subprocess.run(["/usr/lib/qt6/bin/qtpaths6", "--query", "QT_INSTALL_PLUGINS"],
                            capture_output=True, text=True, check=True).stdout.strip()


def exit_by_context_menu(conn, window):
    """A right-click on the window's free area, then the menu's second item."""
    origin = window.translate_coords(conn.screen().root, 0, 0)
    click_at(conn, -origin.x + 300, -origin.y + 150, button=3)
    popup = wait_for("the context menu", lambda: open_popup(conn))
    geometry = popup.get_geometry()
    click_at(conn, geometry.x + geometry.width // 2, geometry.y + geometry.height * 3 // 4)


def is_viewable(window):
    try:
        return window.get_attributes().map_state == X.IsViewable
    except Exception:  # destroyed
        return False


def run_case(checks, program, display_name, expected_class, end, arguments=(), extra_env=None):
    env = dict(os.environ, DISPLAY=display_name, QT_QPA_PLATFORM="xcb", **(extra_env or {}))
    process = subprocess.Popen([program, *arguments], env=env, stdin=subprocess.DEVNULL)
    conn = display.Display(display_name)
    try:
        window = wait_for("the main window", lambda: find_window(conn, "Вычислон"))
        # Qt writes WM_CLASS in UTF-8; Xlib reads it as Latin-1.
        instance, klass = (part.encode("latin-1").decode("utf-8", "replace") for part in window.get_wm_class())
        assert klass == expected_class, (instance, klass)
        geometry = window.get_geometry()
        assert (geometry.width, geometry.height) == (500, 292), geometry
        if arguments:
            # Neither -name nor -geometry acted: the stored place, the file's name.
            assert (geometry.x, geometry.y) == (254, 118), geometry
            assert instance == os.path.basename(program), instance
        if isinstance(end, tuple):
            box = open_error_box(conn, window)
            shown = caption(conn, box)
            assert shown == end[1], f"the error box is captioned {shown!r}, not {end[1]!r}"
            close_as_window_manager(conn, box)
            wait_for("the error box to close", lambda: not is_viewable(box))
            end = "close"
        if end == "close":
            close_as_window_manager(conn, window)
        elif end == "context menu":
            exit_by_context_menu(conn, window)
        else:
            process.send_signal(signal.SIGTERM)
        code = process.wait(timeout=DEADLINE)
    finally:
        if process.poll() is None:
            process.kill()
        conn.close()
    name = os.fsdecode(os.path.basename(program)).encode("utf-8", "backslashreplace").decode()
    checks.check(code == 0, f"{name} has class {expected_class!r} and ends with {code} by {end}")


def title_of(path):
    """The title rule, counting code points: the first 255, after the last
    "/", up to the first full stop, lowered from the second on."""
    title = path[:255].rsplit("/", 1)[-1].split(".", 1)[0]
    return title[:1] + title[1:].lower()


def error_box_captions(checks, program, display_name, folder):
    """The error box's caption from file names that Qt would show otherwise."""
    # A Latin-1 name under a Latin-1 locale, made for the test alone.
    locales = os.path.join(folder, "locales")
    os.mkdir(locales)
    subprocess.run(["localedef", "-i", "de_DE", "-f", "ISO-8859-1", os.path.join(locales, "de_DE.ISO-8859-1")],
                   stdout=subprocess.DEVNULL, check=True)
    latin1 = {"LC_ALL": "de_DE.ISO-8859-1", "LOCPATH": locales}
    # Emoji folders, so that the 255-character cut falls among characters of
    # two UTF-16 units each.
    emoji = folder
    for _ in range(4):
        emoji = os.path.join(emoji, "\U0001F600" * 60)
    os.makedirs(emoji)
    emoji = os.path.join(emoji, "calc")
    assert len(emoji) > 255 and "\U0001F600" in title_of(emoji)
    cases = (
        # The cut at the first full stop leaves nothing; Qt would show the
        # application's name for an empty caption, so a blank stands for it.
        (os.path.join(folder, ".hidden"), ".hidden", " ", None),
        # Qt's placeholder for the modified mark shows as written.
        (os.path.join(folder, "Calc[*]"), "Calc[*]", "Calc[*]", None),
        (os.path.join(os.fsencode(folder), b"\xc4RGER"), "\u00c4rger", "\u00c4rger", latin1),
        (emoji, title_of(emoji), title_of(emoji), None),
    )
    for copy, expected_class, expected_caption, extra_env in cases:
        shutil.copy(program, copy)
        # An empty application name makes Qt fall back to the file's name.
        run_case(checks, copy, display_name, expected_class, ("error box", expected_caption), extra_env=extra_env)


def command_line_changes_nothing(checks, program, display_name, folder):
    """Qt's own options, each of which would change what the program shows."""
    sheet = os.path.join(folder, "red.qss")
    with open(sheet, "w") as out:
        out.write("* { background: red; }\n")
    arguments = ["-reverse", "-qwindowtitle", "Foo", "-geometry", "300x200+40+50", "-qwindowgeometry",
                 "300x200+40+50", "-name", "foo", "-style", "windows", "-stylesheet", sheet,
                 "-display", ":9", "-platform", "offscreen"]
    run_case(checks, program, display_name, "vychislon", "close", arguments=arguments)


def copy_without_wayland_plugin(program, folder):
    """A copy of the program that finds Qt's platform plugins in a folder of
    its own (its qt.conf says so), which holds X11's alone: a machine
    without qt6-wayland."""
    plugins = os.path.join(folder, "plugins-without-wayland")
    os.makedirs(os.path.join(plugins, "platforms"))
    xcb = os.path.join(QT_PLUGINS, "platforms", "libqxcb.so")
    os.symlink(xcb, os.path.join(plugins, "platforms", "libqxcb.so"))
    copy_folder = os.path.join(folder, "without-wayland")
    os.mkdir(copy_folder)
    copy = os.path.join(copy_folder, os.path.basename(program))
    shutil.copy(program, copy)
    with open(os.path.join(copy_folder, "qt.conf"), "w") as out:
        out.write(f"[Paths]\nPrefix=/usr\nPlugins={plugins}\n")
    return copy


def start_failures(checks, program, display_name, folder, sanitized):
    """Each cause of a failed start in one line of its own on the standard
    error, and exit code 1."""
    base = {key: value for key, value in os.environ.items()
            if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    dead = next(number for number in range(99, 999) if not os.path.exists(f"/tmp/.X11-unix/X{number}"))
    assert not os.path.exists(os.path.join(base["XDG_RUNTIME_DIR"], "wayland-9"))
    wayland_plugin = os.path.join(QT_PLUGINS, "platforms", "libqwayland-generic.so")
    checks.check(os.path.exists(wayland_plugin), "Qt's Wayland plugin is installed (scripts/setup.sh installs qt6-wayland)")
    hint = "; start it in a desktop session, or on a machine without one under xvfb-run"
    without_wayland = copy_without_wayland_plugin(program, folder)
    cases = [
        ("no display named", program, {}, None,
         "no display is named (neither DISPLAY nor WAYLAND_DISPLAY is set)" + hint),
        ("a dead DISPLAY", program, {"DISPLAY": f":{dead}"}, None,
         f"the display could not be reached (DISPLAY=:{dead})" + hint),
        ("a WAYLAND_DISPLAY without compositor", program, {"WAYLAND_DISPLAY": "wayland-9"}, None,
         "the display could not be reached (WAYLAND_DISPLAY=wayland-9)" + hint),
        ("a WAYLAND_DISPLAY without Qt's Wayland plugin", without_wayland, {"WAYLAND_DISPLAY": "wayland-9"}, None,
         "no Qt platform plugin for Wayland is installed (WAYLAND_DISPLAY=wayland-9); the package qt6-wayland brings it"),
        ("Wayland asked for without Qt's Wayland plugin", without_wayland, {"QT_QPA_PLATFORM": "wayland", "DISPLAY": display_name}, None,
         "no Qt platform plugin for Wayland is installed (QT_QPA_PLATFORM=wayland); the package qt6-wayland brings it"),
        # Limits too low to start under are named before the toolkit starts.
        ("9 open files at most, on a working display", program, {"DISPLAY": display_name}, {resource.RLIMIT_NOFILE: 9},
         "only 6 of the 9 open files that the limit allows (ulimit -n) are free; the program needs 24 free to start"),
        ("100,000 KiB of address space, on a working display", program, {"DISPLAY": display_name},
         {resource.RLIMIT_AS: 100000 * 1024},
         "the limit on address space (ulimit -v) is 100000 KiB; the program needs at least 262144 KiB to start"),
        ("10,000 KiB of data, on a working display", program, {"DISPLAY": display_name},
         {resource.RLIMIT_DATA: 10000 * 1024},
         "the limit on data (ulimit -d) is 10000 KiB; the program needs at least 65536 KiB to start"),
        # Enough allowed, but the starter holds all but a few.
        ("32 open files allowed, 28 taken by the starter", program, {"DISPLAY": display_name},
         {resource.RLIMIT_NOFILE: 32},
         "only 4 of the 32 open files that the limit allows (ulimit -n) are free; the program needs 24 free to start"),
    ]
    for name, started, settings, limits, expected in cases:
        if limits and sanitized:
            # The sanitizers' run time reads the process's maps through a
            # descriptor of its own and reserves terabytes of address space.
            print(f"skipped under the sanitizers: {name}")
            continue

        def set_limits(limits=limits):
            for kind, value in (limits or {}).items():
                resource.setrlimit(kind, (value, value))

        held = [os.open(os.devnull, os.O_RDONLY) for _ in range(25)] if "taken by the starter" in name else []
        try:
            result = subprocess.run([started], env=dict(base, **settings), preexec_fn=set_limits, pass_fds=held,
                                    stdin=subprocess.DEVNULL, capture_output=True, timeout=DEADLINE)
        finally:
            for descriptor in held:
                os.close(descriptor)
        lines = result.stderr.decode(errors="replace").splitlines()
        checks.check(result.returncode == 1 and lines == [f"{os.path.basename(started)}: {expected}"],
                     f"{name}: exit code 1 and the line {expected!r}", f"exit code {result.returncode}, {lines!r}")


def main():
    program = os.path.abspath(sys.argv[1])
    sanitized = sys.argv[2:] == ["sanitized"]
    folder = tempfile.mkdtemp()

    def ends(checks, env):
        display_name = env["DISPLAY"]
        run_case(checks, program, display_name, "vychislon", "close")
        run_case(checks, program, display_name, "vychislon", "sigterm")
        run_case(checks, program, display_name, "vychislon", "context menu")
        # The title comes from the file's own name; a copy, since the program's
        # path resolves symbolic links. A full stop in the folder does not count.
        os.mkdir(os.path.join(folder, "My.Apps"))
        for name, title in (("MYTOOL.EXE", "Mytool"), ("My.Tool.exe", "My")):
            copy = os.path.join(folder, "My.Apps", name)
            shutil.copy(program, copy)
            run_case(checks, copy, display_name, title, "close")

    def captions_and_options(checks, env):
        error_box_captions(checks, program, env["DISPLAY"], folder)
        command_line_changes_nothing(checks, program, env["DISPLAY"], folder)

    def failed_starts(checks, env):
        start_failures(checks, program, env["DISPLAY"], folder, sanitized)

    checks = Checks()
    try:
        run_side_by_side(checks, ends, captions_and_options, failed_starts)
    finally:
        shutil.rmtree(folder)
    checks.summary()

if __name__ == "__main__":
    main()
