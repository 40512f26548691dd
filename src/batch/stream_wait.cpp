#include "stream_wait.h"

#ifndef _WIN32
#include <cerrno>
#include <poll.h>
#endif

namespace batch {

#ifdef _WIN32

// The Windows C run time has no non-blocking mode for its descriptors: a
// read or a write waits, and an EAGAIN is a failure like any other.
bool waitToRead(int, int) { return false; }
bool waitToWrite(int, int) { return false; }

#else

namespace {

bool waitFor(int fd, int error, short events)
{
    if (error != EAGAIN && error != EWOULDBLOCK)
        return false;
    pollfd stream{fd, events, 0};
    // An error or a hang-up also ends the wait: the retried call reports it.
    // Should poll itself fail, the EAGAIN stands as the failure.
    while (::poll(&stream, 1, -1) < 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

}  // namespace

bool waitToRead(int fd, int error) { return waitFor(fd, error, POLLIN); }
bool waitToWrite(int fd, int error) { return waitFor(fd, error, POLLOUT); }

#endif

}  // namespace batch
