#pragma once

#include <cstddef>

namespace batch {

class BlockWriter;

// The reads and writes of the data streams, each one call of the system's
// own, which may move fewer bytes than asked (a pipe, a terminal). One the
// system refuses throws ReadFailure or WriteFailure, which name the cause
// the system gave.

// Reads up to `size` bytes into `into` and returns how many, 0 at the end of
// the input. Should the read have to wait, `flushBeforeWaiting` is flushed
// first.
std::size_t readSome(int fd, char *into, std::size_t size, BlockWriter &flushBeforeWaiting);

// Writes up to `size` bytes of `from` and returns how many.
std::size_t writeSome(int fd, const char *from, std::size_t size);

}  // namespace batch
