#pragma once

namespace forms {

// Watches the toolkit's start for the failures a user meets there: limits
// too low to start under (checked first, see startLimitShortfall), no
// display to open, its platform plugin missing, the system refusing what Qt
// needs. Qt would print several lines about its plugins and abort with a
// core dump; instead one line names the cause (see startFailureReport) and
// the program ends with exit code 1. Qt's other messages from its start are
// passed on unchanged once it has started.
class DisplayCheck {
public:
    DisplayCheck();
    // The toolkit has started: its messages go their usual way again.
    void toolkitStarted();
};

}  // namespace forms
