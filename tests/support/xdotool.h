#pragma once

#include <QProcess>
#include <QStringList>

namespace testing_support {

// Runs xdotool with `arguments` on the test's display: real clicks, drags and
// keys through XTest, as a user's mouse and keyboard give them. False when it
// fails or takes longer than ten seconds.
inline bool runXdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

}  // namespace testing_support
