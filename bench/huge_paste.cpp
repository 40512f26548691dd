// What a huge operand pasted into Edit1 costs: the paste (Ctrl+V from the
// clipboard) and then the first Calculate by the way named, in milliseconds
// and in the growth of the process's peak memory; or, with "idle", the
// processor time the program takes in the 10 s after the paste while it only
// waits with the focus still in Edit1, and the paints of Edit1 meanwhile. One
// case per run, since the peak only ever grows: huge_paste.sh runs the whole
// table.
//
//   bench_huge_paste MEGABYTES valid|invalid radio|list|idle
//
// A valid operand is "0.", zeros and "1" (it reads as zero); an invalid one
// letters without blanks.
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

#include "create_forms.h"
#include "forms/start_show_command.h"
#include "forms/t_application.h"
#include "layer_peers.h"
#include "paint_counter.h"
#include "unit1.h"

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Waits as a user who has pasted and does nothing else; the paste's own
// paint is over before the clock starts.
void reportIdle(QWidget *field)
{
    constexpr int kIdleMs = 10'000;
    PaintCounter counter;
    field->installEventFilter(&counter);
    const double start = processorSeconds();
    QEventLoop idle;
    QTimer::singleShot(kIdleMs, &idle, &QEventLoop::quit);
    idle.exec();
    const double used = processorSeconds() - start;
    std::printf("   idle %d s with the focus: %6.2f s of processor (%5.1f%% of a core), %3d paints\n", kIdleMs / 1000,
                used, 100.0 * used / (kIdleMs / 1000.0), counter.paints);
}

// Presses OK on any error box as soon as it is up, so that a failing
// Calculate returns; the time then includes the box.
void closeErrorBoxes(QTimer &poll)
{
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [] {
        QWidget *box = QApplication::activeModalWidget();
        if (box && box->isVisible())
            if (auto *buttons = box->findChild<QDialogButtonBox *>())
                buttons->buttons().front()->click();
    });
    poll.start();
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 4 || (std::strcmp(argv[2], "valid") != 0 && std::strcmp(argv[2], "invalid") != 0) ||
        (std::strcmp(argv[3], "radio") != 0 && std::strcmp(argv[3], "list") != 0 && std::strcmp(argv[3], "idle") != 0)) {
        std::fprintf(stderr, "usage: %s MEGABYTES valid|invalid radio|list|idle\n", argv[0]);
        return 2;
    }
    const qsizetype length = static_cast<qsizetype>(std::atof(argv[1]) * 1000 * 1000);
    const bool valid = std::strcmp(argv[2], "valid") == 0;
    const bool radioWay = std::strcmp(argv[3], "radio") == 0;

    int qtArgc = 1;
    forms::TApplication application(qtArgc, argv, calculatorStartupDuties());
    createForms(application);
    application.showMainForm(forms::kShowDefault);
    Form1->Edit2->peer()->setText(QStringLiteral("1"));
    QApplication::processEvents();

    const QString operand = valid ? QStringLiteral("0.") + QString(length - 3, u'0') + u'1' : QString(length, u'x');
    QApplication::clipboard()->setText(operand);
    Form1->Edit1->peer()->setFocus();
    QApplication::processEvents();
    const double startPeak = peakMegabytes();

    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(Form1->Edit1->peer(), &press);
    QApplication::processEvents();
    const double pasteMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const double pastePeak = peakMegabytes();
    if (Form1->Edit1->peer()->Text().size() != operand.size()) {
        std::fprintf(stderr, "the paste gave %lld characters\n", static_cast<long long>(Form1->Edit1->peer()->Text().size()));
        return 1;
    }

    std::printf("%s MB %-7s paste %8.1f ms  +%6.0f MB", argv[1], argv[2], pasteMs, pastePeak - startPeak);
    std::fflush(stdout);
    if (std::strcmp(argv[3], "idle") == 0) {
        reportIdle(Form1->Edit1->peer());
        application.destroyForms();
        return 0;
    }

    QTimer poll;
    closeErrorBoxes(poll);
    clock.restart();
    // A press takes the focus from the field before the click, as the mouse does.
    QPushButton *calculate = radioWay ? Form1->Button1->peer() : Form1->Button2->peer();
    calculate->setFocus(Qt::MouseFocusReason);
    calculate->click();
    QApplication::processEvents();
    const double calculateMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    std::printf("   first Calculate (%s way) %8.1f ms  +%6.0f MB\n", argv[3], calculateMs, peakMegabytes() - pastePeak);
    application.destroyForms();
    return 0;
}
