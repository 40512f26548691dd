#pragma once

#include <QtTest>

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

}  // namespace testing_support
