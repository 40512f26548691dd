// The calculator's «Посчитать» with the log on, once the log holds LINES
// lines: the median time from the click to the end of the log's repaint,
// which follows the new line. log_click.sh runs it at several lengths,
// interleaved, to show whether a line costs more as the log grows.
//
//   bench_log_click [LINES [ROUNDS]]
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "create_forms.h"
#include "layer_peers.h"
#include "paint_counter.h"
#include "forms/start_show_command.h"
#include "forms/t_application.h"
#include "unit1.h"

int main(int argc, char *argv[])
{
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100'000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 50;
    int qtArgc = 1;
    forms::TApplication application(qtArgc, argv, calculatorStartupDuties());
    createForms(application);
    application.showMainForm(forms::kShowDefault);
    Form1->Edit1->peer()->setText(QStringLiteral("1"));
    Form1->Edit2->peer()->setText(QStringLiteral("2"));
    Form1->CheckBox1->peer()->setChecked(true);
    forms::ListBoxPeer *log = Form1->ListBox1->peer();
    // The warming click adds a line and the first timed one the LINESth.
    for (int line = 1; line < lines - 1; ++line)
        log->append(QStringLiteral("Результат = 3"));
    QApplication::processEvents();

    QAbstractButton *button = Form1->Button1->peer();
    button->setFocus(Qt::MouseFocusReason);  // no caret blinking in a field
    PaintCounter watch;
    log->viewport()->installEventFilter(&watch);
    std::vector<double> times;
    // The first click, which warms the caches, is not counted.
    for (int round = 0; round <= rounds; ++round) {
        QApplication::processEvents();
        const int before = watch.paints;
        QElapsedTimer clock;
        clock.start();
        button->click();
        while (watch.paints == before) {
            if (clock.elapsed() > 10'000) {
                std::fprintf(stderr, "the log was not repainted within 10 s of the click\n");
                return 1;
            }
            QApplication::processEvents();
        }
        if (round > 0)
            times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    if (log->count() != lines + rounds - 1)
        return 1;
    std::sort(times.begin(), times.end());
    std::printf("%.4f\n", times[times.size() / 2]);
    application.destroyForms();
    return 0;
}
