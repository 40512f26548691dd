#!/usr/bin/python3
"""How the real program ends on a real X server (Xvfb) under a real X session
manager (test_session_manager): the session's end, with the About window or
an error box open, ends it with exit code 0 and asks nothing; SIGTERM and
SIGHUP end it normally with 0, SIGINT ends it normally and then as
interrupted, also when the signal comes in the program's first moments,
before the toolkit has started. A text copied before SIGTERM reaches a
clipboard manager that takes its time. A normal end closes the connection
to the session manager; a process killed outright just loses it. Run by Debian's
python3, which has python3-xlib."""
import os
import signal
import subprocess
import sys
import time

from Xlib import X, display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from calculator_windows import EDIT1, click_in, open_about, open_error_box  # noqa: E402
from clipboard_manager import ClipboardManager  # noqa: E402
from checks import Checks  # noqa: E402
from session_manager import SessionManager  # noqa: E402
from side_by_side import run_side_by_side  # noqa: E402
from x11_session import DEADLINE, find_window, wait_for  # noqa: E402

SIGNALS = {signal.SIGTERM: 0, signal.SIGHUP: 0, signal.SIGINT: -signal.SIGINT}


def with_default_signals():
    """The child starts with the default actions, whatever this runner was given."""
    for number in SIGNALS:
        signal.signal(number, signal.SIG_DFL)


class Run:
    """The program connected to its own session manager."""

    def __init__(self, program, display_name, manager_program, preexec=with_default_signals):
        self.manager = SessionManager(manager_program)
        env = dict(os.environ, DISPLAY=display_name, QT_QPA_PLATFORM="xcb", SESSION_MANAGER=self.manager.address)
        self.process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, preexec_fn=preexec)

    def main_window(self, conn):
        window = wait_for("the main window", lambda: find_window(conn, "Вычислон"))
        self.manager.wait_for("registered")
        return window

    def end(self, expected_code, how):
        try:
            code = self.process.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{how}: still running {DEADLINE} s later; the session manager saw {self.manager.seen}")
        assert code == expected_code, f"{how}: exit code {code}, not {expected_code}"
        # A normal end closes the session connection; a kill only breaks it.
        self.manager.wait_for("closed")
        assert "lost" not in self.manager.seen, self.manager.seen

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.manager.close()


def session_end(checks, program, display_name, manager_program, open_window, name):
    run = Run(program, display_name, manager_program)
    conn = display.Display(display_name)
    try:
        main = run.main_window(conn)
        if open_window:
            open_window(conn, main)
        run.manager.end_session()
        run.manager.wait_for("save-yourself-done 1")
        run.end(0, f"the session's end with {name}")
    finally:
        run.close()
        conn.close()
    checks.check("interact-request" not in run.manager.seen,
                 f"the session's end with {name} ends the program with 0, asking nothing", run.manager.seen)


def signal_in_the_loop(checks, program, display_name, manager_program, number):
    run = Run(program, display_name, manager_program)
    conn = display.Display(display_name)
    try:
        run.main_window(conn)
        run.process.send_signal(number)
        run.end(SIGNALS[number], number.name)
    finally:
        run.close()
        conn.close()
    checks.check(run.process.returncode == SIGNALS[number],
                 f"{number.name} with the main window up ends normally with {run.process.returncode}")


def clipboard_handed_over(checks, program, display_name, manager_program):
    """Edit1's text, copied, then SIGTERM: the normal end hands the clipboard
    to a clipboard manager that answers only 0.8 s later, past the time the
    loop has to end; `program` is built to give the loop 0.5 s, in place of
    the 2 s that would make the test wait 3 s."""
    clipboard = ClipboardManager(display_name, delay=0.8)
    run = Run(program, display_name, manager_program)
    conn = display.Display(display_name)
    try:
        click_in(conn, run.main_window(conn), EDIT1)
        subprocess.run(["xdotool", "type", "--delay", "5", "12345"], check=True, timeout=DEADLINE)
        subprocess.run(["xdotool", "key", "ctrl+a", "ctrl+c"], check=True, timeout=DEADLINE)
        selection = conn.intern_atom("CLIPBOARD")
        wait_for("the copy", lambda: conn.get_selection_owner(selection) != X.NONE)
        run.process.send_signal(signal.SIGTERM)
        run.end(0, "SIGTERM with a copied text")
    finally:
        run.close()
        conn.close()
        clipboard.close()
    checks.check(clipboard.saved == "12345", "SIGTERM hands the copied text to a slow clipboard manager",
                 clipboard.saved)


def status_fields(pid):
    """The signals the process catches and its thread count, from one read of its status."""
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    return int(fields["SigCgt"], 16), int(fields["Threads"])


def signal_at_start(checks, program, display_name, manager_program, number):
    """The signal goes out the moment the program catches it. At that moment
    the toolkit must not have started yet: it starts its own threads (the X
    connection's reader among them), so the process has but one."""
    for attempt in range(5):
        run = Run(program, display_name, manager_program)
        try:
            end = time.monotonic() + DEADLINE
            while True:
                caught, threads = status_fields(run.process.pid)
                if caught & (1 << (number - 1)):
                    break
                assert time.monotonic() < end, f"{number.name} was never caught"
            if threads != 1:
                # Either the handler came late, or this runner was too slow to see it.
                run.process.kill()
                continue
            run.process.send_signal(number)
            run.end(SIGNALS[number], f"{number.name} at start")
            checks.check(run.process.returncode == SIGNALS[number],
                         f"{number.name} before the toolkit started ends normally with {run.process.returncode}")
            return
        finally:
            run.close()
    raise AssertionError(f"{number.name} was caught only after the toolkit had started (5 tries)")


def ignored_signal_stays_ignored(checks, program, display_name, manager_program):
    """A program started with SIGHUP ignored (nohup) leaves it ignored."""
    def ignore_hangup():
        with_default_signals()
        signal.signal(signal.SIGHUP, signal.SIG_IGN)

    run = Run(program, display_name, manager_program, preexec=ignore_hangup)
    conn = display.Display(display_name)
    try:
        run.main_window(conn)
        with open(f"/proc/{run.process.pid}/status") as status:
            ignored = int(next(line for line in status if line.startswith("SigIgn:")).split()[1], 16)
        caught, _ = status_fields(run.process.pid)
        hangup = 1 << (signal.SIGHUP - 1)
        checks.check(ignored & hangup and not caught & hangup,
                     "SIGHUP ignored by the starter stays ignored", f"SigIgn {ignored:x}, SigCgt {caught:x}")
        run.process.send_signal(signal.SIGTERM)
        run.end(0, "SIGTERM after an ignored SIGHUP")
    finally:
        run.close()
        conn.close()


def main():
    program, manager_program, short_normal_end_program = (os.path.abspath(path) for path in sys.argv[1:4])

    def session_ends(checks, env):
        for open_window, name in ((None, "no window open"), (open_about, "the About window open"),
                                  (open_error_box, "an error box open")):
            session_end(checks, program, env["DISPLAY"], manager_program, open_window, name)
        ignored_signal_stays_ignored(checks, program, env["DISPLAY"], manager_program)

    def signals(checks, env):
        for number in SIGNALS:
            signal_in_the_loop(checks, program, env["DISPLAY"], manager_program, number)
            signal_at_start(checks, program, env["DISPLAY"], manager_program, number)

    def clipboard(checks, env):
        clipboard_handed_over(checks, short_normal_end_program, env["DISPLAY"], manager_program)

    checks = Checks()
    # The clipboard manager's late answer is most of the run: the other
    # parts go on meanwhile, each on a display of its own.
    run_side_by_side(checks, session_ends, signals, clipboard)
    checks.summary()

if __name__ == "__main__":
    main()
