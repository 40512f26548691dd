#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <vector>

#include "display_check.h"
#include "termination_signals.h"

namespace forms {

class TForm;

// The one application object: it establishes the floating-point settings and
// the decimal separator, forms the application title from the program file's
// name (also the application name, and so WM_CLASS) and sets the icon before
// any window exists. It reads no command line: the toolkit is given only the
// program's name, so none of Qt's own options act. It owns the forms from
// their creation to the end, runs the loop, ends it when the main form
// closes, on SIGTERM, SIGHUP or SIGINT, or at the end of the session whatever
// window is open, and shows every failure that leaves a handler in the error
// box. The first form created is the main form.
class TApplication : public QObject {
    Q_OBJECT
public:
    // Of the command line only argv[0] is used: it names the program to Qt.
    TApplication(int &argc, char **argv, const QString &iconPath);
    ~TApplication() override;

    QString Title() const { return title_; }
    TForm *MainForm() const { return mainForm_; }

    template <class Form>
    void CreateForm(Form *&reference)
    {
        auto *form = new Form();
        reference = form;
        forms_.push_back(form);
        if (!mainForm_)
            mainForm_ = form;
    }

    // Shows the main form as the start show command asks and runs the loop;
    // then destroys the forms, the last created first. Returns the exit code.
    int Run(int showCommand);
    // Ends the loop once control returns to it.
    void Terminate();
    // Hides every form, then destroys them, the last created first.
    void DestroyForms();

    // The error display: one modal box with the failure's message.
    void ShowException(const std::exception &failure);
    // A failure while the windows are created: a box without owner.
    void ShowStartupFailure(const std::exception &failure);

    void showMainForm(int showCommand);
    // Where the decimal symbol comes from; replaced by tests, since Linux
    // announces no change of the regional settings.
    void setDecimalSymbolSource(std::function<QString()> source);
    // The decimal separator in force, as the calculation reads and writes it.
    QString DecimalSeparator() const { return decimalSeparator_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readDecimalSeparator();

    // First, so that a signal in the first moments ends the program as
    // any other does, and last to go, so that an interrupt is raised again
    // only once everything else has ended.
    TerminationSignals terminationSignals_;
    DisplayCheck displayCheck_;
    // Established before the toolkit starts: the floating-point settings, so
    // that no arithmetic ever runs under others, the platform choice, and
    // the command line the toolkit sees: the program's name alone.
    struct BeforeToolkit {
        BeforeToolkit(int argc, char **argv);
        int toolkitArgc = 1;
        char *toolkitArgv[2];
    } beforeToolkit_;
    QApplication qt_;
    QString title_;
    std::vector<TForm *> forms_;
    TForm *mainForm_ = nullptr;
    std::function<QString()> decimalSymbol_;
    QString decimalSeparator_;
};

// The application object, valid while it exists.
extern TApplication *Application;

}  // namespace forms
