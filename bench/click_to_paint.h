#pragma once

// The clock of the click benchmarks: the time from a click to the end of the
// paint it brings. For the long-operand click, shared by the calculator and
// the bare Qt window it is measured against, each round puts a pair of
// operand texts into the two fields (untimed, with their own paints over),
// clicks the button and waits for the label's paint; the time from the
// click to the end of that paint is the round's. The fields are repainted
// at once after each change, since a million characters take a line edit
// a good part of a second to lay out and paint, which must not spill into
// the click's time. Both pairs alternate, so
// every click changes the label's text.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "paint_counter.h"

namespace click_bench {

// Operands of `length` characters: zeros, then "1.25" or "2.5", which read
// back however long the zeros run.
inline QString operand(qsizetype length, bool second)
{
    const QString tail = second ? QStringLiteral("2.5") : QStringLiteral("1.25");
    return QString(length - tail.size(), u'0') + tail;
}

// The median of `rounds` clicks on `button` in milliseconds, each timed
// from the click to the end of the next paint of `painted`; `prepare` runs
// untimed before each round. The first click, which warms the caches, is
// not counted. Ends the program when a paint does not come within 10 s.
inline double medianClickToPaintMs(QAbstractButton *button, QWidget *painted, int rounds,
                                   const std::function<void(int round)> &prepare)
{
    PaintCounter watch;
    painted->installEventFilter(&watch);
    // A press takes the focus from the fields, as the mouse does, and so
    // their cursors stop blinking: a blink repaints a whole field.
    button->setFocus(Qt::MouseFocusReason);
    std::vector<double> times;
    for (int round = 0; round <= rounds; ++round) {
        prepare(round);
        QApplication::processEvents();
        const int before = watch.paints;
        QElapsedTimer clock;
        clock.start();
        button->click();
        while (watch.paints == before) {
            if (clock.elapsed() > 10'000) {
                std::fprintf(stderr, "no paint came within 10 s of the click\n");
                std::exit(1);
            }
            QApplication::processEvents();
        }
        if (round > 0)
            times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The long-operand click: each round puts the next pair of operands into
// the fields and repaints them, untimed, then times the label's paint.
inline double medianClickMs(QAbstractButton *button, QWidget *label, QWidget *firstField, QWidget *secondField,
                            int rounds, const std::function<void(const QString &, const QString &)> &setOperands,
                            qsizetype length)
{
    const QString pairs[2] = {operand(length, false), operand(length, true)};
    return medianClickToPaintMs(button, label, rounds, [&](int round) {
        const QString &text = pairs[round % 2];
        setOperands(text, text);
        firstField->repaint();
        secondField->repaint();
    });
}

// bench_... [MEGABYTES [ROUNDS]]
inline void parseArguments(int argc, char *argv[], qsizetype &length, int &rounds)
{
    length = static_cast<qsizetype>((argc > 1 ? std::atof(argv[1]) : 1.0) * 1000 * 1000);
    rounds = argc > 2 ? std::atoi(argv[2]) : 10;
}

}  // namespace click_bench
