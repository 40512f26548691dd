#include "line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unistd.h>

#include "input_ready.h"
#include "stream_failures.h"
#include "stream_wait.h"

namespace batch {

namespace {

constexpr std::size_t kFirstCapacity = 64 * 1024;
// What one read asks for at most, so that the count fits the narrower type
// Windows takes; a read may always return less.
constexpr std::size_t kLargestRead = std::size_t{1} << 30;

}  // namespace

LineReader::LineReader(int fd, BlockWriter &flushBeforeWaiting)
    : fd_(fd), output_(flushBeforeWaiting), capacity_(kFirstCapacity),
      buffer_(static_cast<char *>(std::malloc(kFirstCapacity)))
{
    if (!buffer_)
        throw std::bad_alloc();
}

std::optional<std::string_view> LineReader::next()
{
    while (true) {
        const char *start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        if (const void *newline = std::memchr(start + scanned_, '\n', available - scanned_)) {
            auto length = static_cast<std::size_t>(static_cast<const char *>(newline) - start);
            begin_ += length + 1;
            scanned_ = 0;
            if (length > 0 && start[length - 1] == '\r')
                --length;
            return std::string_view(start, length);
        }
        scanned_ = available;
        if (inputEnded_)
            break;
        readMore();
    }
    if (begin_ == end_)
        return std::nullopt;
    // The last line, without a line end.
    const std::string_view last(buffer_.get() + begin_, end_ - begin_);
    begin_ = end_;
    scanned_ = 0;
    return last;
}

void LineReader::readMore()
{
    const std::size_t unread = end_ - begin_;
    if (unread == capacity_) {
        // realloc moves a large block by remapping its pages rather than
        // copying them, so even a line that fills the buffer is never held
        // twice.
        char *larger = static_cast<char *>(std::realloc(buffer_.get(), 2 * capacity_));
        if (!larger)
            throw std::bad_alloc();
        buffer_.release();
        buffer_.reset(larger);
        capacity_ *= 2;
    } else if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, unread);
    }
    begin_ = 0;
    end_ = unread;

    if (!inputReady(fd_))
        output_.flush();
    ssize_t result;
    while ((result = ::read(fd_, buffer_.get() + end_, static_cast<unsigned>(std::min(capacity_ - end_, kLargestRead)))) < 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        // The answers go out before a wait, whatever the readiness check saw.
        output_.flush();
        if (!waitToRead(fd_, error))
            throw ReadFailure(error);
    }
    end_ += static_cast<std::size_t>(result);
    inputEnded_ = result == 0;
}

}  // namespace batch
