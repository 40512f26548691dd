#include "stream_io.h"

#include <algorithm>
#include <io.h>
#include <span>
#include <string>
#include <string_view>
#include <windows.h>

#include "stream_failures.h"

// The streams are read and written through the system's own calls rather
// than the C run time's, which turns most of the system's codes for a
// failure into EINVAL, "Invalid argument" (a connection reset, a directory
// as input, a write past a size limit all alike), and which under Wine takes
// a write that moved part of its bytes for a failed one. Going around the run
// time also leaves the data streams binary: its text mode would turn LF into
// CR LF, drop the CR of CR LF and end the input at the first Ctrl+Z.

namespace batch {

namespace {

// What a read or a write asks for at most, so that the count fits a DWORD;
// either may always move less.
constexpr std::size_t kLargestTransfer = std::size_t{1} << 30;

// The Linux driver's words for the causes both systems know, so that the two
// drivers report a failure alike.
struct Cause {
    DWORD error;
    const char *words;
};
constexpr Cause kSharedCauses[] = {
    {ERROR_INVALID_HANDLE, "Bad file descriptor"},
    {ERROR_DISK_FULL, "No space left on device"},
    {ERROR_HANDLE_DISK_FULL, "No space left on device"},
    {ERROR_FILE_TOO_LARGE, "File too large"},
    // A socket's connection reset: the code a read or a write of its handle
    // fails with, and Winsock's own.
    {ERROR_NETNAME_DELETED, "Connection reset by peer"},
    {WSAECONNRESET, "Connection reset by peer"},
};
// Wine reports a connection reset (ECONNRESET) and a reader gone (EPIPE)
// with one code, whose meaning follows from the direction.
constexpr Cause kReadCauses[] = {{ERROR_PIPE_NOT_CONNECTED, "Connection reset by peer"}};
// A pipe whose reader has gone: ERROR_NO_DATA ("the pipe is being closed")
// on Windows, ERROR_PIPE_NOT_CONNECTED under Wine, whose pipe is a Unix one.
constexpr Cause kWriteCauses[] = {{ERROR_NO_DATA, "the reader closed it"},
                                  {ERROR_PIPE_NOT_CONNECTED, "the reader closed it"}};

// The system's own words for `error`, in English as every other message of
// the run, and its number; the number alone where Windows has no English
// text for it.
std::string systemWords(DWORD error)
{
    const std::string number = "Windows error " + std::to_string(error);
    char *text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<char *>(&text), 0, nullptr);
    if (length == 0)
        return number;
    std::string_view words(text, length);
    // The text ends as a sentence, with a full stop and a line end.
    while (!words.empty() && std::string_view(" .\r\n").find(words.back()) != std::string_view::npos)
        words.remove_suffix(1);
    std::string named = words.empty() ? number : std::string(words) + " (" + number + ")";
    LocalFree(text);
    return named;
}

std::string causeOf(DWORD error, std::span<const Cause> own)
{
    for (const Cause &cause : own) {
        if (cause.error == error)
            return cause.words;
    }
    for (const Cause &cause : kSharedCauses) {
        if (cause.error == error)
            return cause.words;
    }
    return systemWords(error);
}

bool isDirectory(HANDLE handle)
{
    FILE_STANDARD_INFO information;
    return GetFileInformationByHandleEx(handle, FileStandardInfo, &information, sizeof information) &&
           information.Directory;
}

// The system's handle of `fd`. A closed stream has none: its null handle is
// refused by every call as an invalid one.
HANDLE handleOf(int fd)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

DWORD transferSize(std::size_t size)
{
    return static_cast<DWORD>(std::min(size, kLargestTransfer));
}

}  // namespace

std::size_t readSome(int fd, char *into, std::size_t size, BlockWriter &)
{
    const HANDLE handle = handleOf(fd);
    DWORD count = 0;
    if (ReadFile(handle, into, transferSize(size), &count, nullptr))
        return count;
    const DWORD error = GetLastError();
    // A pipe whose writer has closed it has ended.
    if (error == ERROR_BROKEN_PIPE)
        return 0;
    // A directory cannot be read ("Incorrect function"): it is named, as
    // Linux names it.
    if (isDirectory(handle))
        throw ReadFailure("Is a directory");
    throw ReadFailure(causeOf(error, kReadCauses));
}

std::size_t writeSome(int fd, const char *from, std::size_t size)
{
    const HANDLE handle = handleOf(fd);
    DWORD count = 0;
    if (WriteFile(handle, from, transferSize(size), &count, nullptr))
        return count;
    throw WriteFailure(causeOf(GetLastError(), kWriteCauses));
}

}  // namespace batch
