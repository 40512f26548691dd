// A program whose loop does not answer, for tst_termination_signals: the
// application object, then the program held where the argument says, before
// its loop ("before", as when Qt waits for a bus that never answers) or inside
// it ("inside", as when Qt blocks in its display's backend). It prints "held"
// once held; only a signal can end it.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "forms/t_application.h"

namespace {

[[noreturn]] void holdForever()
{
    std::puts("held");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

}  // namespace

int main(int argc, char *argv[])
{
    const bool inside = argc > 1 && std::strcmp(argv[1], "inside") == 0;
    forms::TApplication application(argc, argv, {});
    if (!inside)
        holdForever();
    QTimer::singleShot(0, holdForever);
    return QApplication::exec();
}
