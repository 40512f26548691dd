#pragma once

namespace batch {

// A parent may hand over its pipe in non-blocking mode, where a read with
// nothing to read, or a write into a full pipe, fails with EAGAIN at once
// instead of waiting. These take such a failure (`error`, as errno gave it)
// for what it means: they wait until `fd` can be read or written and return
// true, so that the caller tries again; for any other error they return
// false at once.
bool waitToRead(int fd, int error);
bool waitToWrite(int fd, int error);

}  // namespace batch
