#include "display_check.h"

#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace forms {

namespace {

// What Qt said while starting, held until it has started.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

std::mutex heldGuard;
std::vector<HeldMessage> held;
QtMessageHandler qtsOwnHandler = nullptr;
// Taken before the program picks a platform of its own.
std::string report;

void holdOrReport(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // At its start Qt's only fatal failure is that no platform could be
    // initialised, and without a display none can.
    if (type == QtFatalMsg) {
        std::fputs(report.c_str(), stderr);
        std::_Exit(1);
    }
    const auto copy = [](const char *field) { return std::string(field ? field : ""); };
    const std::lock_guard lock(heldGuard);
    held.push_back({type, copy(context.file), copy(context.function), copy(context.category), context.line, text});
}

std::string described(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value ? std::string(variable) + "=" + value : std::string();
}

// The one line, with what was tried as the user's environment names it.
std::string noDisplayReport(const char *program)
{
    std::string tried;
    for (const char *variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const std::string setting = described(variable);
        if (!setting.empty())
            tried += (tried.empty() ? "" : ", ") + setting;
    }
    if (tried.empty())
        tried = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return std::string(program) + ": no display could be opened (" + tried +
           "); start it in a desktop session, or on a machine without one under xvfb-run\n";
}

}  // namespace

DisplayCheck::DisplayCheck()
{
    report = noDisplayReport(program_invocation_short_name);
    qtsOwnHandler = qInstallMessageHandler(holdOrReport);
}

void DisplayCheck::toolkitStarted()
{
    qInstallMessageHandler(qtsOwnHandler);
    const std::lock_guard lock(heldGuard);
    for (const HeldMessage &message : held)
        qtsOwnHandler(message.type,
                      QMessageLogContext(message.file.c_str(), message.line, message.function.c_str(),
                                         message.category.c_str()),
                      message.text);
    held.clear();
}

}  // namespace forms
