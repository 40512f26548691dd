#pragma once

#include <QApplication>
#include <QObject>
#include <QString>

#include "application_contract.h"
#include "application/display_check.h"
#include "application/termination_signals.h"

namespace forms {

// The Qt side of the application object. Declared in this order: the
// signals first, so that a signal in the first moments ends the program as
// any other does, and last to go, so that an interrupt is raised again only
// once everything else has ended.
class TApplication::Toolkit : public QObject {
public:
    Toolkit(TApplication &application, int argc, char **argv, const StartupDuties &duties);

    std::string title() const { return title_.toStdString(); }
    void showMainWindow(FormWindow &window, int showCommand);
    void runLoop();
    void endLoop();
    // Every window has its own taskbar entry, gone with it.
    void formsHidden() {}
    void showErrorBox(const std::string &text, FormWindow *mainWindow);
    void showStartupFailureBox(const std::string &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TApplication &application_;
    TerminationSignals terminationSignals_;
    DisplayCheck displayCheck_;
    // Established before the toolkit starts: the floating-point settings, so
    // that no arithmetic ever runs under others, the platform choice, and
    // the command line the toolkit sees: the program's name alone.
    struct BeforeToolkit {
        BeforeToolkit(int argc, char **argv, const StartupDuties &duties);
        int toolkitArgc = 1;
        char *toolkitArgv[2];
    } beforeToolkit_;
    QApplication qt_;
    QString title_;
};

}  // namespace forms
