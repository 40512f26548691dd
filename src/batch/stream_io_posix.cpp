#include "stream_io.h"

#include <cerrno>
#include <poll.h>
#include <system_error>
#include <unistd.h>

#include "block_writer.h"
#include "stream_failures.h"

namespace batch {

namespace {

// A parent may hand over its pipe in non-blocking mode, where a read with
// nothing to read, or a write into a full pipe, fails with EAGAIN at once
// instead of waiting. Such a failure (`error`, as errno gave it) is taken for
// what it means: this waits until `fd` can be read or written and returns
// true, so that the caller tries again; for any other error it returns false
// at once.
bool waitedFor(int fd, int error, short events)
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

std::string causeOf(int error)
{
    return std::generic_category().message(error);
}

}  // namespace

std::size_t readSome(int fd, char *into, std::size_t size, BlockWriter &flushBeforeWaiting)
{
    while (true) {
        const ssize_t result = ::read(fd, into, size);
        if (result >= 0)
            return static_cast<std::size_t>(result);
        const int error = errno;
        if (error == EINTR)
            continue;
        // The answers go out before a wait, whatever the readiness check saw.
        flushBeforeWaiting.flush();
        if (!waitedFor(fd, error, POLLIN))
            throw ReadFailure(causeOf(error));
    }
}

std::size_t writeSome(int fd, const char *from, std::size_t size)
{
    while (true) {
        const ssize_t result = ::write(fd, from, size);
        if (result >= 0)
            return static_cast<std::size_t>(result);
        const int error = errno;
        if (error != EINTR && !waitedFor(fd, error, POLLOUT))
            throw WriteFailure(causeOf(error));
    }
}

}  // namespace batch
