#pragma once

#include <QObject>
#include <functional>

namespace forms {

// The signals that end the program the way its normal end does: SIGTERM (a
// shutdown, kill), SIGHUP (the terminal that started it was closed) and
// SIGINT (Ctrl+C in that terminal). They are caught from before the toolkit
// starts and only noted, as a byte on a pipe that the loop reads once it
// runs; so a signal that arrives while the program is still starting ends
// the loop as soon as it begins. SIGTERM and SIGHUP also leave the normal
// end 2 s: a program that has not ended by then, its loop blocked or not yet
// running, ends directly with exit code 0, as a shutdown expects within its
// 3 s; SIGINT waits for the loop. After the normal end an interrupt raises
// itself again with its default action, so that the shell that started the
// program learns that it was interrupted. A signal that the starter left
// ignored (nohup, a background job of a script) stays ignored.
class TerminationSignals {
public:
    TerminationSignals();
    // Restores what the starter had set for the three; then raises SIGINT
    // again if one came.
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // From the loop on, calls `terminate` for each signal, those that came
    // before included. The watch lives as long as `context`.
    void watch(QObject *context, std::function<void()> terminate);
};

}  // namespace forms
