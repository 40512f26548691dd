#pragma once

namespace forms {

// Watches the toolkit's start for the failure a user meets there: no display
// to open (none named, the named one gone, a Wayland socket without a
// compositor behind it). Qt would print several lines about its plugins and
// abort with a core dump; instead one line says that no display could be
// opened, which one was tried and how to get one, and the program ends with
// exit code 1. Qt's other messages from its start are passed on unchanged
// once it has started.
class DisplayCheck {
public:
    DisplayCheck();
    // The toolkit has started: its messages go their usual way again.
    void toolkitStarted();
};

}  // namespace forms
