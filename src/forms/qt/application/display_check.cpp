#include "application/display_check.h"

#include "application/start_failure_report.h"
#include "application/start_limits.h"

#include <QString>
#include <QtGlobal>
#include <cerrno>  // program_invocation_short_name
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
DisplaySettings user;

void holdOrReport(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // At its start Qt's only fatal failure is that no platform could be
    // initialised.
    if (type == QtFatalMsg) {
        QStringList qtSaid;
        {
            const std::lock_guard lock(heldGuard);
            for (const HeldMessage &message : held)
                qtSaid << message.text;
        }
        const std::string report = startFailureReport(program_invocation_short_name, user,
                                                      qgetenv("QT_QPA_PLATFORM").toStdString(), qtSaid);
        std::fputs(report.c_str(), stderr);
        std::_Exit(1);
    }
    const auto copy = [](const char *field) { return std::string(field ? field : ""); };
    const std::lock_guard lock(heldGuard);
    held.push_back({type, copy(context.file), copy(context.function), copy(context.category), context.line, text});
}

}  // namespace

DisplayCheck::DisplayCheck()
{
    if (const std::string shortfall = startLimitShortfall(); !shortfall.empty()) {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, shortfall.c_str());
        std::exit(1);
    }
    user = DisplaySettings::current();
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
