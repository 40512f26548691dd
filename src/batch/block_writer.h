#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace batch {

// Collects the output and hands it to the system in blocks of kBlockSize
// bytes, so that a run of short lines costs one write() per block instead of
// one per line. A text longer than the free space is split across blocks, so
// the writer never holds more than one block whatever the line. A write the
// system refuses throws WriteFailure.
class BlockWriter {
public:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    explicit BlockWriter(int fd);

    void put(char c)
    {
        if (used_ == kBlockSize)
            flush();
        block_[used_++] = c;
    }

    void put(std::string_view text)
    {
        if (text.size() <= kBlockSize - used_) {
            std::memcpy(block_.get() + used_, text.data(), text.size());
            used_ += text.size();
            return;
        }
        putAcrossBlocks(text);
    }

    // Writes out whatever has been collected.
    void flush();

private:
    void putAcrossBlocks(std::string_view text);

    int fd_;
    std::unique_ptr<char[]> block_;
    std::size_t used_ = 0;
};

}  // namespace batch
