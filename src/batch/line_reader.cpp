#include "line_reader.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "input_ready.h"
#include "stream_io.h"

namespace batch {

namespace {

constexpr std::size_t kFirstCapacity = 64 * 1024;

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
    const std::size_t count = readSome(fd_, buffer_.get() + end_, capacity_ - end_, output_);
    end_ += count;
    inputEnded_ = count == 0;
}

}  // namespace batch
