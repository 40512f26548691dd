// The calculator's «Посчитать» with the log on, once the log holds LINES
// lines: the median time from the click to the end of the log's repaint,
// which follows the new line. log_click.sh runs it at several lengths,
// interleaved, to show whether a line costs more as the log grows.
//
//   bench_log_click [LINES [ROUNDS]]
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>

#include "click_to_paint.h"
#include "create_forms.h"
#include "layer_peers.h"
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

    const double ms = click_bench::medianClickToPaintMs(Form1->Button1->peer(), log->viewport(), rounds, [](int) {});
    if (log->count() != lines + rounds - 1)
        return 1;
    std::printf("%.4f\n", ms);
    application.destroyForms();
    return 0;
}
