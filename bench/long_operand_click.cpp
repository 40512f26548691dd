// The calculator's «Посчитать» (radio-button way, add) with two long
// operands: the median time from the click to the painted result label.
// bare_long_operand_click is the same in a plain Qt window; long_operand_click.sh
// runs both, interleaved.
//
//   bench_long_operand_click [MEGABYTES [ROUNDS]]
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "click_to_paint.h"
#include "create_forms.h"
#include "layer_peers.h"
#include "forms/start_show_command.h"
#include "forms/t_application.h"
#include "unit1.h"

int main(int argc, char *argv[])
{
    qsizetype length;
    int rounds;
    click_bench::parseArguments(argc, argv, length, rounds);
    int qtArgc = 1;
    forms::TApplication application(qtArgc, argv, calculatorStartupDuties());
    createForms(application);
    application.showMainForm(forms::kShowDefault);
    QApplication::processEvents();

    const double ms = click_bench::medianClickMs(
        Form1->Button1->peer(), Form1->Label1->peer(), Form1->Edit1->peer(), Form1->Edit2->peer(), rounds,
        [](const QString &first, const QString &second) {
            Form1->Edit1->peer()->setText(first);
            Form1->Edit2->peer()->setText(second);
        },
        length);
    if (!Form1->Label1->peer()->text().startsWith(QStringLiteral("Результат = ")))
        return 1;
    std::printf("%.3f\n", ms);
    application.destroyForms();
    return 0;
}
