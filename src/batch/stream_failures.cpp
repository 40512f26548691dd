#include "stream_failures.h"

#include <string>
#include <system_error>

#ifdef _WIN32
#include <stdlib.h>
#include <windows.h>
#endif

namespace batch {

namespace {

std::string failure(const char *what, int error)
{
    return what + (": " + std::generic_category().message(error));
}

#ifdef _WIN32
// The C run time reports a write into a pipe whose reader has gone as
// EINVAL, "Invalid argument"; the system's own code of that write tells it:
// ERROR_NO_DATA ("the pipe is being closed") on Windows, and
// ERROR_PIPE_NOT_CONNECTED under Wine, whose pipe is a Unix one.
bool readerClosed()
{
    return _doserrno == ERROR_NO_DATA || _doserrno == ERROR_PIPE_NOT_CONNECTED;
}
#endif

std::string writeFailure(int error)
{
#ifdef _WIN32
    if (readerClosed())
        return "cannot write the output: the reader closed it";
#endif
    return failure("cannot write the output", error);
}

}  // namespace

ReadFailure::ReadFailure(int error) : std::runtime_error(failure("cannot read the input", error)) {}

WriteFailure::WriteFailure(int error) : std::runtime_error(writeFailure(error)) {}

}  // namespace batch
