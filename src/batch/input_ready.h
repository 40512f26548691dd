#pragma once

namespace batch {

// Whether a read of the file descriptor would return at once: data is
// waiting, the input has ended, or it is a file. Where the answer cannot be
// known, it is "not ready", which only costs an early flush.
bool inputReady(int fd);

}  // namespace batch
