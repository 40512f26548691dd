#pragma once

#include <QtTest>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>

namespace testing_support {

// How long a modal window or a loop may run in a test before it is ended as
// left behind: longer than QTRY_*'s own five seconds, so that a check waiting
// inside a modal window fails by itself before the window is taken from it.
constexpr std::chrono::milliseconds kWindowDeadline{10000};

inline QString describeWindow(const QWidget *window)
{
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle(), window->objectName());
}

// Closes any modal window that stays up past the deadline and fails the test
// that left it: a check that fails before the test's own close() would
// otherwise keep the test in the window's loop until it is killed. It polls
// from a timer, so it acts inside any loop, nested or not, and it is armed
// from its construction on: a test class holds one as a member. `fail`
// reports the failure to the test framework, Qt Test's unless told.
class ModalWindowCloser {
public:
    using Failure = std::function<void(const QString &)>;

    explicit ModalWindowCloser(
        std::chrono::milliseconds deadline = kWindowDeadline,
        Failure fail = [](const QString &message) { QTest::qFail(qPrintable(message), __FILE__, __LINE__); })
    {
        poll_.setInterval(50);
        QObject::connect(&poll_, &QTimer::timeout, [this, deadline, fail] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal != watched_) {
                watched_ = modal;
                shownFor_.start();
            } else if (modal && shownFor_.elapsed() > deadline.count()) {
                fail(QStringLiteral("a modal window was still open after %1 ms: %2")
                         .arg(deadline.count())
                         .arg(describeWindow(modal)));
                shownFor_.start();
                modal->close();
            }
        });
        poll_.start();
    }

private:
    QTimer poll_;
    QPointer<QWidget> watched_;
    QElapsedTimer shownFor_;
};

// For cleanup(): fails the test if a top-level window other than `expected`
// is still visible (a box, a menu, a window it opened), and hides it, so that
// the next test starts without it.
inline void verifyNoOtherWindowVisible(std::initializer_list<const QWidget *> expected = {})
{
    QStringList left;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && std::find(expected.begin(), expected.end(), window) == expected.end()) {
            left << describeWindow(window);
            window->hide();
        }
    }
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left open: ") + left.join(QStringLiteral(", "))));
}

}  // namespace testing_support
