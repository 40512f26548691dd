#include "application/start_failure_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QSet>
#include <QStringList>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace forms {

namespace {

const char kStartHint[] = "; start it in a desktop session, or on a machine without one under xvfb-run";

std::string setting(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value ? std::string(variable) + "=" + value : std::string();
}

bool isWayland(const QString &platform)
{
    return platform.startsWith(QLatin1String("wayland"));
}

// The platforms that Qt tried, without their options ("xcb:option=...").
// Where nothing was chosen, Qt tries Wayland when a Wayland display is
// named, then X11.
QStringList platformsTried(const DisplaySettings &user, const std::string &platforms)
{
    QStringList tried;
    for (const QString &entry : QString::fromStdString(platforms).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        tried << entry.section(QLatin1Char(':'), 0, 0).toLower();
    if (platforms.empty()) {
        if (!user.waylandDisplay.empty())
            tried << QStringLiteral("wayland");
        tried << QStringLiteral("xcb");
    }
    return tried;
}

// The platform names that the installed plugins answer to, read from the
// plugins' own metadata (which loads none of them), where Qt looks for them.
QSet<QString> installedPlatforms()
{
    QStringList folders;
    for (const QString &path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    QSet<QString> names;
    for (const QString &folder : folders) {
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
            const QJsonObject metaData = QPluginLoader(file.absoluteFilePath()).metaData();
            for (const QJsonValue key : metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray())
                names << key.toString().toLower();
        }
    }
    return names;
}

// The setting that named the display of `platform`, if one did.
const std::string &namingSetting(const DisplaySettings &user, const QString &platform)
{
    static const std::string none;
    if (isWayland(platform))
        return user.waylandDisplay;
    return platform == QLatin1String("xcb") ? user.x11Display : none;
}

std::string joined(const std::string &first, const std::string &second)
{
    return first.empty() || second.empty() ? first + second : first + ", " + second;
}

// The system's own words for a resource that it refused while Qt started,
// or empty. Qt passes them on in what it says (a plugin that "cannot open:
// Too many open files"); by the time it gives up it may have let go of
// what it held, so a probe now finds the refusal only while it lasts.
std::string systemRefusal(const QStringList &qtSaid)
{
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe < 0)
        return std::strerror(errno);
    ::close(probe);
    // The process's limit and the system's whole table.
    for (const int refusal : {EMFILE, ENFILE}) {
        const QString words = QString::fromLocal8Bit(std::strerror(refusal));
        for (const QString &said : qtSaid)
            if (said.contains(words))
                return words.toStdString();
    }
    return {};
}

}  // namespace

DisplaySettings DisplaySettings::current()
{
    return {setting("QT_QPA_PLATFORM"), setting("WAYLAND_DISPLAY"), setting("DISPLAY")};
}

std::string startFailureReport(const char *program, const DisplaySettings &user, const std::string &platforms,
                               const QStringList &qtSaid)
{
    const std::string lead = std::string(program) + ": ";
    if (const std::string refusal = systemRefusal(qtSaid); !refusal.empty())
        return lead + "the toolkit could not start: " + refusal + "\n";

    const QStringList tried = platformsTried(user, platforms);
    const QSet<QString> installed = installedPlatforms();
    std::string named = user.platform;
    for (const QString &platform : tried) {
        const std::string &display = namingSetting(user, platform);
        const bool wanted = !display.empty() || !user.platform.empty();
        if (wanted && !installed.contains(platform)) {
            if (isWayland(platform))
                return lead + "no Qt platform plugin for Wayland is installed (" + joined(user.platform, display) +
                       "); the package qt6-wayland brings it\n";
            return lead + "no Qt platform plugin \"" + platform.toStdString() + "\" is installed (" +
                   joined(user.platform, display) + ")\n";
        }
        if (named.find(display) == std::string::npos)
            named = joined(named, display);
    }
    if (named.empty())
        return lead + "no display is named (neither DISPLAY nor WAYLAND_DISPLAY is set)" + kStartHint + "\n";
    return lead + "the display could not be reached (" + named + ")" + kStartHint + "\n";
}

}  // namespace forms
