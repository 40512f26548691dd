// Fails on purpose: each test leaves a window behind after a failed check, as
// a broken test would, and the check registered beside it (CMakeLists.txt)
// passes only if the window guard ended both with failures of its own,
// instead of the run waiting in the modal loop until it is killed.
#include <QtTest>

#include <QDialog>

#include "window_guard.h"

class WindowGuardProbe : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::verifyNoOtherWindowVisible(); }

    void modalWindowLeftOpen()
    {
        QDialog dialog;
        QTimer::singleShot(0, &dialog, [&dialog] {
            QVERIFY(!dialog.isVisible());  // fails, and so skips the close below
            dialog.close();
        });
        dialog.exec();
    }

    void windowLeftVisible() { left.show(); }

private:
    // Short, since nothing here waits inside the window.
    testing_support::ModalWindowCloser closer{std::chrono::milliseconds(300)};
    QWidget left;
};

QTEST_MAIN(WindowGuardProbe)
#include "window_guard_probe.moc"
