#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "block_writer.h"

namespace batch {

// Reads lines from a file descriptor in large blocks. A line may have any
// length: the buffer doubles when one line fills it, so it never grows past
// twice the longest line (or its first size), and it holds nothing besides
// the lines of the current block. A line ends at LF, at CR LF (the line end
// on Windows) or at the end of the input; the end is not part of the line.
//
// Whenever the input has nothing ready, the output is flushed before the
// reader waits, so that a program that writes one line and waits for its
// answer gets it, while a file or a busy pipe is answered in whole blocks.
// A read the system refuses throws ReadFailure.
class LineReader {
public:
    LineReader(int fd, BlockWriter &flushBeforeWaiting);

    // The next line, valid until the following call; nullopt at the end of
    // the input.
    std::optional<std::string_view> next();

private:
    // Makes room after the unread data and reads into it; a read of nothing
    // marks the end of the input.
    void readMore();

    int fd_;
    BlockWriter &output_;
    std::size_t capacity_;
    struct Free {
        void operator()(char *block) const { std::free(block); }
    };
    std::unique_ptr<char, Free> buffer_;  // from malloc, so that it can grow by realloc
    std::size_t begin_ = 0;    // first byte not yet returned
    std::size_t scanned_ = 0;  // bytes from begin_ known to hold no LF
    std::size_t end_ = 0;      // end of the data read
    bool inputEnded_ = false;
};

}  // namespace batch
