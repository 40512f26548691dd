#pragma once

#include <string>

namespace forms {

// The resource limits under which the toolkit cannot start: with too few
// descriptors or too little memory Qt and GLib do not fail cleanly, they
// abort, show a window that never paints, or wait for a thread that could
// not start. So the limits are checked before the toolkit starts, the
// descriptors by how many are left free; returns the line that names the
// first limit too low to start under, or empty.
std::string startLimitShortfall();

}  // namespace forms
