#pragma once

namespace forms {

// How the program was asked to show its main window. Linux passes no such
// request to a program, so this is always kShowDefault here; the values that
// would change the start (maximised, minimised) are handled all the same.
inline constexpr int kShowMaximized = 3;
inline constexpr int kShowMinNoActive = 7;
inline constexpr int kShowDefault = 10;

inline int startShowCommand()
{
    return kShowDefault;
}

}  // namespace forms
