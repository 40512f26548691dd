"""The test session manager (test_session_manager.cpp) as seen from a test:
start it, hand its address to the program through SESSION_MANAGER, end the
session, and read what the client did, each with a deadline."""
import os
import select
import subprocess
import time

from x11_session import DEADLINE


class SessionManager:
    def __init__(self, program):
        self.process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.seen = []
        self._pending = b""
        first = self.next_line()
        assert first.startswith("listening "), first
        self.address = first.split(" ", 1)[1]

    def next_line(self, deadline=DEADLINE):
        end = time.monotonic() + deadline
        while b"\n" not in self._pending:
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.process.stdout], [], [], left)[0]:
                raise AssertionError(f"the session manager said nothing more after {self.seen}")
            chunk = os.read(self.process.stdout.fileno(), 4096)
            if not chunk:
                raise AssertionError(f"the session manager ended after {self.seen}")
            self._pending += chunk
        line, self._pending = self._pending.split(b"\n", 1)
        self.seen.append(line.decode())
        return self.seen[-1]

    def wait_for(self, expected):
        while self.next_line() != expected:
            pass

    def end_session(self):
        self.process.stdin.write(b"end\n")
        self.process.stdin.flush()

    def close(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
