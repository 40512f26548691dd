#include "input_ready.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#endif

namespace batch {

#ifdef _WIN32

bool inputReady(int fd)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    switch (GetFileType(handle)) {
    case FILE_TYPE_DISK: return true;
    case FILE_TYPE_PIPE: {
        DWORD available = 0;
        if (PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr))
            return available > 0;
        // A pipe whose writer has gone: the read ends the input at once.
        // Wine cannot peek into a Unix pipe (ERROR_NOT_SUPPORTED).
        return GetLastError() == ERROR_BROKEN_PIPE;
    }
    default: return false;
    }
}

#else

bool inputReady(int fd)
{
    pollfd input{fd, POLLIN, 0};
    return ::poll(&input, 1, 0) != 0;
}

#endif

}  // namespace batch
