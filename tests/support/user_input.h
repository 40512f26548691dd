#pragma once

#include <QtTest>

#include <QWindow>

namespace testing_support {

// Types text key by key as a keyboard would, Cyrillic included (QTest's own
// keyClicks takes ASCII only).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(character), Qt::NoModifier);
    }
}

// A click as the window system delivers it, so that a modal window can block
// it (QTest's widget overloads hand the event straight to the widget).
inline void clickAsTheWindowSystem(QWidget *widget)
{
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), widget->rect().center()));
}

}  // namespace testing_support
