#pragma once

namespace forms {

// How the program was asked to show its main window: Windows hands it over
// in the process's start-up information; Linux passes no such request to a
// program, so there it is always kShowDefault. The values that change the
// start (maximised, minimised) are handled on both.
inline constexpr int kShowMaximized = 3;
inline constexpr int kShowMinNoActive = 7;
inline constexpr int kShowDefault = 10;

int startShowCommand();

}  // namespace forms
