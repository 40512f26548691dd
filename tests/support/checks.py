"""The checks of a test that drives the real program from outside: each one
a condition on what the program did, printed and counted when it holds, an
AssertionError when it does not; the summary gives the real count, and a
run that checked nothing fails."""
from x11_session import DEADLINE, poll


class Checks:
    def __init__(self):
        self.passed = 0

    def check(self, condition, what, seen=None):
        """`seen`: what the failure report adds to `what`."""
        if not condition:
            raise AssertionError(what if seen is None else f"{what}; seen: {seen}")
        self.passed += 1
        print(f"ok: {what}")

    def eventually(self, what, probe, deadline=DEADLINE):
        """Checks that `probe` comes true within the deadline; returns its result."""
        result, last_error = poll(probe, deadline)
        self.check(result, what, last_error)
        return result

    def summary(self):
        if not self.passed:
            raise AssertionError("no check ran")
        print(f"{self.passed} passed, 0 failed")
