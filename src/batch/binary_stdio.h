#pragma once

namespace batch {

// Puts standard input and output into binary mode, so that the bytes of a
// line pass unchanged: the Windows C run time would otherwise turn LF into
// CR LF on writing, drop the CR of CR LF on reading and end the input at the
// first Ctrl+Z. Does nothing where the system makes no such difference.
void setBinaryStdio();

}  // namespace batch
