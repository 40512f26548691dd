// How long the error box takes to come up for an operand of 100,000
// characters with blanks, and how large it gets, against a stock
// QMessageBox given the same text. Run on the offscreen platform or a display.
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "create_forms.h"
#include "error_box.h"
#include "start_show_command.h"
#include "t_application.h"
#include "unit1.h"

namespace {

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
        elapsed = clock.nsecsElapsed() / 1e6;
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

}  // namespace

int main(int argc, char *argv[])
{
    forms::TApplication application(argc, argv, calculatorStartupDuties());
    createForms(application);
    application.showMainForm(forms::kShowDefault);
    QString operand;
    for (int i = 0; i < 20000; ++i)
        operand += QStringLiteral("1234 ");
    Form1->Edit1->setText(operand);

    std::vector<double> ours, stock;
    QSize oursSize, stockSize;
    for (int run = 0; run < 5; ++run) {
        auto [ms, size] = timeBox([] { Form1->Button1->click(); });
        ours.push_back(ms);
        oursSize = size;
        auto [stockMs, stockBoxSize] = timeBox([&operand] {
            QMessageBox box(QMessageBox::Critical, "vychislon", "'" + operand + "' is not a valid floating point value.");
            box.exec();
        });
        stock.push_back(stockMs);
        stockSize = stockBoxSize;
    }
    std::printf("error box:   median %.1f ms, %dx%d\n", median(ours), oursSize.width(), oursSize.height());
    std::printf("QMessageBox: median %.1f ms, %dx%d\n", median(stock), stockSize.width(), stockSize.height());
    application.destroyForms();
    return 0;
}
