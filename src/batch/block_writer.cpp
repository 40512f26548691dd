#include "block_writer.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

#include "stream_failures.h"
#include "stream_wait.h"

namespace batch {

BlockWriter::BlockWriter(int fd) : fd_(fd), block_(std::make_unique_for_overwrite<char[]>(kBlockSize)) {}

void BlockWriter::putAcrossBlocks(std::string_view text)
{
    while (!text.empty()) {
        if (used_ == kBlockSize)
            flush();
        const std::size_t part = std::min(text.size(), kBlockSize - used_);
        std::memcpy(block_.get() + used_, text.data(), part);
        used_ += part;
        text.remove_prefix(part);
    }
}

void BlockWriter::flush()
{
    // A pipe or a terminal may take less than it was given; the rest goes
    // after it.
    std::size_t written = 0;
    while (written < used_) {
        // At most one block, so the count fits the narrower type Windows takes.
        const auto count = static_cast<unsigned>(used_ - written);
        const ssize_t result = ::write(fd_, block_.get() + written, count);
        if (result < 0) {
            const int error = errno;
            if (error == EINTR || waitToWrite(fd_, error))
                continue;
            throw WriteFailure(error);
        }
        written += static_cast<std::size_t>(result);
    }
    used_ = 0;
}

}  // namespace batch
