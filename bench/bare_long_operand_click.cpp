// The yardstick of long_operand_click.sh: a plain Qt window with two fields,
// a button and a label, whose click reads both texts with strtold, adds and
// shows the sum, and nothing of the program's own.
//
//   bare_long_operand_click [MEGABYTES [ROUNDS]]
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "click_to_paint.h"

int main(int argc, char *argv[])
{
    qsizetype length;
    int rounds;
    click_bench::parseArguments(argc, argv, length, rounds);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QWidget window;
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    auto *button = new QPushButton("Посчитать", &window);
    auto *label = new QLabel("Результат =", &window);
    // A line edit keeps 32,767 characters unless told otherwise, as the
    // calculator's fields are.
    first->setMaxLength(INT_MAX);
    second->setMaxLength(INT_MAX);
    first->setGeometry(16, 24, 121, 21);
    second->setGeometry(16, 48, 121, 21);
    button->setGeometry(16, 72, 75, 25);
    label->setGeometry(16, 8, 200, 13);
    QObject::connect(button, &QPushButton::clicked, [&] {
        const QByteArray a = first->text().toUtf8();
        const QByteArray b = second->text().toUtf8();
        char text[64];
        std::snprintf(text, sizeof text, "%.15Lg", std::strtold(a.constData(), nullptr) + std::strtold(b.constData(), nullptr));
        label->setText(QStringLiteral("Результат = ") + QString::fromUtf8(text));
    });
    window.resize(500, 292);
    window.show();
    QApplication::processEvents();

    const double ms = click_bench::medianClickMs(
        button, label, first, second, rounds,
        [&](const QString &a, const QString &b) {
            first->setText(a);
            second->setText(b);
        },
        length);
    std::printf("%.3f\n", ms);
    return 0;
}
