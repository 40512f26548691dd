#pragma once

#include <QtTest>

#include <QWindow>
#include <optional>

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
// it (QTest's widget overloads hand the event straight to the widget), at a
// place of the widget (its middle unless told).
inline void clickAsTheWindowSystem(QWidget *widget, Qt::MouseButton button = Qt::LeftButton,
                                   std::optional<QPoint> place = std::nullopt)
{
    QTest::mouseClick(widget->window()->windowHandle(), button, Qt::NoModifier,
                      widget->mapTo(widget->window(), place.value_or(widget->rect().center())));
}

}  // namespace testing_support
