"""Independent parts of one test, run side by side: each in a process of its
own on a private display of its own (its X server, session bus and runtime
folder), so that the parts wait on their programs at the same time and no
part can find another's windows. Each part's output is printed whole when
all have ended, in the parts' order; the checks of all parts count together,
and any part's failure fails the run."""
import contextlib
import io
import multiprocessing
import os
import signal
import sys
import traceback

from checks import Checks
from private_display import private_display
from x11_session import DEADLINE

# However many states a part waits for, each within DEADLINE: a part still
# running after this is stuck outside those waits.
PART_DEADLINE = 10 * DEADLINE


def _end_on_sigterm(number, frame):
    raise SystemExit("ended: it ran past the part's deadline")


def _run_part(part, results):
    """In the part's own process: `part(checks, env)` on a private display,
    where `env` is the display's environment, also made the process's own."""
    signal.signal(signal.SIGTERM, _end_on_sigterm)  # so that its display is ended too
    # Only the standard streams and the report's pipe stay open, as in a
    # test's own process: the parts' pipes inherited from the runner would
    # count against a part's limit on descriptors.
    os.closerange(3, results.fileno())
    os.closerange(results.fileno() + 1, os.sysconf("SC_OPEN_MAX"))
    output = io.StringIO()
    checks = Checks()
    failure = None
    with contextlib.redirect_stdout(output):
        try:
            with private_display() as env:
                os.environ.update(env)
                part(checks, env)
        except BaseException:  # noqa: B036 - reported by the parent, whatever it was
            failure = traceback.format_exc()
    results.send((checks.passed, output.getvalue(), failure))
    results.close()


def run_side_by_side(checks, *parts):
    """Runs each `part(checks, env)` as said above; adds their passed checks
    to `checks`, and after printing every part's output raises the failures
    of those that failed."""
    context = multiprocessing.get_context("fork")
    running = []
    for part in parts:
        receiver, sender = context.Pipe(duplex=False)
        process = context.Process(target=_run_part, args=(part, sender))
        process.start()
        sender.close()
        running.append((part, process, receiver))
    failures = []
    for part, process, receiver in running:
        passed, output, failure = 0, "", f"still running after {PART_DEADLINE} s"
        if receiver.poll(PART_DEADLINE):
            try:
                passed, output, failure = receiver.recv()
            except EOFError:
                failure = "its process ended without a report"
        else:
            process.terminate()
        process.join(DEADLINE)
        sys.stdout.write(output)
        checks.passed += passed
        if failure:
            failures.append(f"{part.__name__}: {failure}")
    sys.stdout.flush()
    if failures:
        raise AssertionError("\n".join(failures))
