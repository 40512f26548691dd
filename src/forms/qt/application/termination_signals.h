#pragma once

#include <QObject>
#include <functional>

namespace forms {

// The signals that end the program the way its normal end does: SIGTERM (a
// shutdown, kill), SIGHUP (the terminal that started it was closed) and
// SIGINT (Ctrl+C in that terminal). They are caught from before the toolkit
// starts and only noted, as a byte on a pipe that the loop reads once it
// runs; so a signal that arrives while the program is still starting ends
// the loop as soon as it begins. SIGTERM and SIGHUP also leave the loop 2 s
// to end: a program whose loop has not ended by then, blocked or not yet
// running, ends directly with exit code 0; SIGINT waits for the loop. Once
// the loop has ended, the rest of the normal end (the clipboard handed over
// to a clipboard manager among it) has 6 s more before the same direct end,
// so SIGTERM ends the program within 8 s whatever hangs. After the normal
// end an interrupt raises itself again with its default action, so that the
// shell that started the program learns that it was interrupted. A signal
// that the starter left ignored (nohup, a background job of a script) stays
// ignored.
class TerminationSignals {
public:
    TerminationSignals();
    // Restores what the starter had set for the three; then raises SIGINT
    // again if one came.
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // The loop has ended: from now on the rest of the normal end is timed.
    void loopHasEnded();

    // From the loop on, calls `terminate` for each signal, those that came
    // before included. The watch lives as long as `context`.
    void watch(QObject *context, std::function<void()> terminate);
};

}  // namespace forms
