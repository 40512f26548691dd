#include "application/termination_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/time.h>
#include <unistd.h>

namespace forms {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
// The test build of termination_probe shortens both, so that its test does
// not wait them out; the program has these.
#ifndef VYCHISLON_NORMAL_END_MS
// How long SIGTERM and SIGHUP leave the loop to end before the process ends
// directly, with room for a slow machine.
#define VYCHISLON_NORMAL_END_MS 2000
#endif
#ifndef VYCHISLON_WIND_DOWN_MS
// How long the rest of the normal end has once the loop has ended: its
// longest step is handing the clipboard over to a clipboard manager, whose
// answer Qt awaits for at most 5 s.
#define VYCHISLON_WIND_DOWN_MS 6000
#endif
constexpr long kNormalEndMs = VYCHISLON_NORMAL_END_MS;
constexpr long kWindDownMs = VYCHISLON_WIND_DOWN_MS;

// The handler may only touch these: the pipe's two ends, the mark of an
// interrupt, that of a scheduled direct end and that of the loop's end.
int notes[2] = {-1, -1};
volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t endScheduled = 0;
volatile std::sig_atomic_t loopEnded = 0;

struct sigaction starterActions[std::size(kSignals)];
bool caught[std::size(kSignals)];

// The second stage of SIGTERM and SIGHUP: the loop did not end the program
// in time, blocked where it waits for something that does not come (a bus
// connection, the display), or the program is still starting. The program
// keeps no data that an end here could lose, and the code is the normal
// end's.
void endDirectly(int)
{
    ::_exit(0);
}

// Sets the timer of the direct end, from the handler too: on Linux
// setitimer is a bare system call, as alarm is, and it takes milliseconds.
void endDirectlyIn(long milliseconds)
{
    itimerval timer{};
    timer.it_value.tv_sec = milliseconds / 1000;
    timer.it_value.tv_usec = milliseconds % 1000 * 1000;
    ::setitimer(ITIMER_REAL, &timer, nullptr);
}

void noteSignal(int number)
{
    const int savedErrno = errno;
    if (number == SIGINT) {
        interrupted = 1;
    } else if (!endScheduled) {
        // The first such signal sets the time; later ones do not put it off.
        endScheduled = 1;
        endDirectlyIn(loopEnded ? kWindDownMs : kNormalEndMs);
    }
    const char byte = 1;
    // The write end does not block: a full pipe already holds enough notes.
    [[maybe_unused]] const ssize_t written = ::write(notes[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals()
{
    if (::pipe2(notes, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], nullptr, &starterActions[i]);
        caught[i] = starterActions[i].sa_handler != SIG_IGN;
        if (caught[i])
            ::sigaction(kSignals[i], &action, nullptr);
    }
    // The timer of the direct end is the program's own, whatever the
    // starter did with SIGALRM; it stays set to the end of the process,
    // since the normal end itself may be what hangs.
    struct sigaction direct {};
    direct.sa_handler = endDirectly;
    sigemptyset(&direct.sa_mask);
    ::sigaction(SIGALRM, &direct, nullptr);
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    ::pthread_sigmask(SIG_UNBLOCK, &alarmOnly, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        if (caught[i])
            ::sigaction(kSignals[i], &starterActions[i], nullptr);
    for (int &end : notes) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
    if (interrupted) {
        std::signal(SIGINT, SIG_DFL);
        std::raise(SIGINT);
    }
}

void TerminationSignals::loopHasEnded()
{
    loopEnded = 1;
    if (endScheduled)
        endDirectlyIn(kWindDownMs);
}

void TerminationSignals::watch(QObject *context, std::function<void()> terminate)
{
    if (notes[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(notes[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [terminate = std::move(terminate)] {
        char bytes[64];
        while (::read(notes[0], bytes, sizeof bytes) > 0) {
        }
        terminate();
    });
}

}  // namespace forms
