#pragma once

#include <QStringList>
#include <string>

namespace forms {

// What the user's environment said about the display before the program
// chose a platform of its own: a variable's setting as "NAME=value", or
// empty where it is not set.
struct DisplaySettings {
    std::string platform;        // QT_QPA_PLATFORM
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string x11Display;      // DISPLAY

    // Read from the environment as it is now.
    static DisplaySettings current();
};

// The one line that says why Qt could not start, once it has given up, and
// what would help; `program` leads it. The causes, in the order they are
// looked for:
// - the system refused something that Qt needed, as a descriptor under a
//   low limit of open files (now, or in what Qt said, `qtSaid`): the
//   system's own words;
// - the platform plugin for a display that the settings name is not
//   installed: Wayland's comes with the package qt6-wayland;
// - no display is named at all;
// - the display named could not be reached.
// `platforms` is the platform list that Qt was given (QT_QPA_PLATFORM as it
// stood when Qt started), empty when Qt chose by itself.
std::string startFailureReport(const char *program, const DisplaySettings &user, const std::string &platforms,
                               const QStringList &qtSaid);

}  // namespace forms
