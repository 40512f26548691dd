// How long the error box takes to come up for a long invalid operand, and how
// large it gets: 100,000 characters with blanks (against a stock QMessageBox
// given the same text), and 1 MB and 10 MB without a single blank. Run on the
// offscreen platform or a display:
//
//   bench_long_message [RUNS [CASE...]]     CASE: 100k-blanks, 1M, 10M
//
// The time runs from the click on Calculate to the box on the screen, so it
// includes the reading of the operand and the making of the message.
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "create_forms.h"
#include "forms/start_show_command.h"
#include "forms/t_application.h"
#include "layer_peers.h"
#include "unit1.h"

namespace {

struct Case {
    const char *name;
    qsizetype length;
    bool blanks;
    bool againstStock;  // a stock box takes minutes on a long word
};

constexpr Case kCases[] = {
    {"100k-blanks", 100000, true, true},
    {"1M", 1000000, false, false},
    {"10M", 10000000, false, false},
};

QString operandFor(const Case &benchCase)
{
    const QString pattern = benchCase.blanks ? QStringLiteral("1234 ") : QStringLiteral("abcdefghij");
    QString operand;
    operand.reserve(benchCase.length);
    while (operand.size() < benchCase.length)
        operand += pattern;
    operand.truncate(benchCase.length);
    return operand;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from the command to the box on the screen, and its size.
std::pair<double, QSize> timeBox(const std::function<void()> &open)
{
    QElapsedTimer clock;
    QSize size;
    double elapsed = 0;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        size = box->frameGeometry().size();
        if (auto *buttons = box->findChild<QDialogButtonBox *>())
            buttons->buttons().front()->click();
    });
    poll.start();
    clock.start();
    open();
    poll.stop();
    return {elapsed, size};
}

void report(const char *what, const Case &benchCase, const std::vector<double> &times, QSize size)
{
    std::printf("%-12s %-12s median %9.1f ms of %zu, %dx%d\n", what, benchCase.name, median(times), times.size(),
                size.width(), size.height());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    int qtArgc = 1;
    forms::TApplication application(qtArgc, argv, calculatorStartupDuties());
    createForms(application);
    application.showMainForm(forms::kShowDefault);

    for (const Case &benchCase : kCases) {
        if (argc > 2 && std::none_of(argv + 2, argv + argc, [&](const char *name) {
                return std::strcmp(name, benchCase.name) == 0;
            }))
            continue;
        const QString operand = operandFor(benchCase);
        Form1->Edit1->peer()->setText(operand);
        std::vector<double> ours, stock;
        QSize oursSize, stockSize;
        for (int run = 0; run < runs; ++run) {
            auto [ms, size] = timeBox([] { Form1->Button1->peer()->click(); });
            ours.push_back(ms);
            oursSize = size;
            if (!benchCase.againstStock)
                continue;
            auto [stockMs, stockBoxSize] = timeBox([&operand] {
                QMessageBox box(QMessageBox::Critical, "vychislon",
                                "'" + operand + "' is not a valid floating point value.");
                box.exec();
            });
            stock.push_back(stockMs);
            stockSize = stockBoxSize;
        }
        report("error box", benchCase, ours, oursSize);
        if (benchCase.againstStock)
            report("QMessageBox", benchCase, stock, stockSize);
    }
    application.destroyForms();
    return 0;
}
