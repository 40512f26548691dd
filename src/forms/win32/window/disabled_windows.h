#pragma once

#include <vector>
#include <windows.h>

namespace forms {

// Modality: every visible and enabled top-level window of the program but
// `except` is disabled while this lives, and each that still exists is
// enabled again when it goes, whatever happened meanwhile.
class DisabledWindows {
public:
    explicit DisabledWindows(HWND except);
    ~DisabledWindows();
    DisabledWindows(const DisabledWindows &) = delete;
    DisabledWindows &operator=(const DisabledWindows &) = delete;

private:
    std::vector<HWND> disabled_;
};

}  // namespace forms
