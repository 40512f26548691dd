#!/usr/bin/python3
"""calc-batch over the streams a parent program may hand it: a non-blocking
pipe as its input or as its output, which it waits on as on a blocking one,
and an input that fails after lines were read, whose answers still go out
before the message.
  streams_test.py CALC_BATCH"""
import os
import select
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import Checks  # noqa: E402
from reset_input import line, reset_after  # noqa: E402

DEADLINE = 20  # seconds for any one answer or end


def answers(count):
    """The answers to line(n, 1) for n from 0 to count - 1."""
    return b"".join(b"ok\t%d\n" % (n + 1) for n in range(count))


def read_until(fd, expected):
    """What `fd` gives until it has given `expected`'s length, its end or the deadline."""
    end = time.monotonic() + DEADLINE
    seen = b""
    while len(seen) < len(expected) and select.select([fd], [], [], max(0, end - time.monotonic()))[0]:
        part = os.read(fd, 1 << 16)
        if not part:
            break
        seen += part
    return seen


def sleeps(pid):
    """Whether the process is asleep in a wait, as /proc shows it."""
    with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
        return stat.read().rsplit(")", 1)[1].split()[0] == "S"


def readable(fd):
    return bool(select.select([fd], [], [], 0)[0])


def writable(fd):
    return bool(select.select([], [fd], [], 0)[1])


def non_blocking_input(checks, batch):
    reading, writing = os.pipe()
    os.set_blocking(reading, False)
    with subprocess.Popen([batch], stdin=reading, stdout=subprocess.PIPE, stderr=subprocess.PIPE) as run:
        os.write(writing, line(1, 2))
        first = read_until(run.stdout.fileno(), b"ok\t3\n")
        checks.check(first == b"ok\t3\n", "a non-blocking input: the first line is answered", first)
        # The run meets the empty pipe, which it must wait on: asleep, not
        # ended (a zombie's state is Z).
        checks.eventually("a non-blocking input: the run waits on the empty pipe",
                          lambda: not readable(reading) and sleeps(run.pid))
        os.close(reading)
        try:
            os.write(writing, line(2, 3))
        except BrokenPipeError:  # the run has already ended: the check below says how
            pass
        os.close(writing)
        rest, errors = run.communicate(timeout=DEADLINE)
        checks.check((rest, errors, run.returncode) == (b"ok\t5\n", b"", 0),
                     "a non-blocking input: the line sent once it waits is answered, and the run ends with 0",
                     (rest, errors, run.returncode))


def non_blocking_output(checks, batch, scratch):
    count = 100_000  # about 1 MB of answers, many times what a pipe holds
    with open(scratch, "wb") as cases:
        cases.write(b"".join(line(n, 1) for n in range(count)))
    reading, writing = os.pipe()
    os.set_blocking(writing, False)
    with open(scratch, "rb") as cases, subprocess.Popen([batch], stdin=cases, stdout=writing,
                                                        stderr=subprocess.PIPE) as run:
        # The pipe fills while nobody reads it, until it takes no more bytes
        # and the run, whose input is a file it never waits on, sleeps
        # waiting for it to take more.
        checks.eventually("a non-blocking output: the run waits on the full pipe",
                          lambda: not writable(writing) and sleeps(run.pid))
        os.close(writing)
        output = read_until(reading, answers(count))
        os.close(reading)
        errors = run.communicate(timeout=DEADLINE)[1]
    checks.check((output == answers(count), errors, run.returncode) == (True, b"", 0),
                 "a non-blocking output read late: every answer arrives, and the run ends with 0",
                 (len(output), errors, run.returncode))


def failed_read_after_lines(checks, batch):
    """A connection reset after 1,000 lines: the lines and the reset wait together
    in the socket, so the input is never found empty and nothing is flushed
    early."""
    count = 1000
    with reset_after(count) as receiver:
        run = subprocess.run([batch], stdin=receiver, capture_output=True, timeout=DEADLINE)
    checks.check((run.stdout == answers(count), run.stderr, run.returncode)
                 == (True, b"calc-batch: cannot read the input: Connection reset by peer\n", 2),
                 "a read failed after 1,000 lines: their answers come before the message",
                 (len(run.stdout), run.stderr, run.returncode))


def main():
    batch = sys.argv[1]
    checks = Checks()
    non_blocking_input(checks, batch)
    with tempfile.TemporaryDirectory() as scratch:
        non_blocking_output(checks, batch, os.path.join(scratch, "cases"))
    failed_read_after_lines(checks, batch)
    checks.summary()


main()
