#include "block_writer.h"

#include <algorithm>

#include "stream_io.h"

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
    while (written < used_)
        written += writeSome(fd_, block_.get() + written, used_ - written);
    used_ = 0;
}

}  // namespace batch
