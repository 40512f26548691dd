#pragma once

#include <QtTest>

#include <QProcess>

namespace testing_support {

// Real input through XTest, as a user's mouse and keyboard give it: xdotool
// with `arguments`; false when it fails or takes longer than ten seconds.
inline bool runXdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// A press and release of mouse `button` at a place on the screen.
inline bool realClick(const QPoint &place, int button = 1)
{
    return runXdotool(
        {"mousemove", QString::number(place.x()), QString::number(place.y()), "click", QString::number(button)});
}

}  // namespace testing_support
