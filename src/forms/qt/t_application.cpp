#include "t_application.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>

#include "application_title.h"
#include "display_check.h"
#include "error_box.h"
#include "error_text.h"
#include "failure_class.h"
#include "form_window.h"
#include "icon_resource.h"
#include "lazy_icon_style.h"
#include "literal_title.h"
#include "program_file.h"
#include "start_show_command.h"
#include "t_form.h"
#include "termination_signals.h"
#include "toolkit_translation.h"

namespace forms {

TApplication *Application = nullptr;

// Declared in this order: the signals first, so that a signal in the first
// moments ends the program as any other does, and last to go, so that an
// interrupt is raised again only once everything else has ended.
class TApplication::Toolkit : public QObject {
public:
    Toolkit(TApplication &application, int argc, char **argv, StartupDuties duties);

    void readDecimalSeparator();

    TApplication &application;
    TerminationSignals terminationSignals;
    DisplayCheck displayCheck;
    // Established before the toolkit starts: the floating-point settings, so
    // that no arithmetic ever runs under others, the platform choice, and
    // the command line the toolkit sees: the program's name alone.
    struct BeforeToolkit {
        BeforeToolkit(int argc, char **argv, const StartupDuties &duties);
        int toolkitArgc = 1;
        char *toolkitArgv[2];
    } beforeToolkit;
    QApplication qt;
    StartupDuties duties;
    QString title;
    std::function<std::string()> decimalSymbol;
    QString decimalSeparator;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

TApplication::Toolkit::BeforeToolkit::BeforeToolkit(int argc, char **argv, const StartupDuties &duties)
    : toolkitArgv{argc > 0 && argv[0] ? argv[0] : const_cast<char *>("vychislon"), nullptr}
{
    duties.establishFloatingPointSettings();
    // Wayland lets no program place its windows, and the stored places need
    // that; XWayland does, so X11 is asked for unless the user chose.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

TApplication::Toolkit::Toolkit(TApplication &owner, int argc, char **argv, StartupDuties startupDuties)
    : application(owner),
      beforeToolkit(argc, argv, startupDuties),
      qt(beforeToolkit.toolkitArgc, beforeToolkit.toolkitArgv),
      duties(std::move(startupDuties)),
      decimalSymbol([] { return QString(QLocale::system().decimalPoint()).toStdString(); })
{
    displayCheck.toolkitStarted();
}

void TApplication::Toolkit::readDecimalSeparator()
{
    decimalSeparator = QString::fromStdString(duties.useDecimalSymbol(decimalSymbol()));
}

bool TApplication::Toolkit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &qt && event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    // The session manager's end of the session reaches Qt as a quit. Qt's
    // own quit asks every window to close and gives up at the first that
    // refuses, as a window shown modally does; the session's end must end
    // the program whatever is open, asking nothing.
    if (watched == &qt && event->type() == QEvent::Quit) {
        application.terminate();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

TApplication::TApplication(int &argc, char **argv, StartupDuties duties)
    : toolkit_(std::make_unique<Toolkit>(*this, argc, argv, std::move(duties)))
{
    Application = this;
    loadToolkitTranslation(QLocale::system());
    toolkit_->readDecimalSeparator();
    // Read after the toolkit has set the C library's locale to the user's.
    toolkit_->title = QString::fromStdU16String(applicationTitle(programFilePath().toStdU16String(), u'/'));
    QCoreApplication::setApplicationName(toolkit_->title);
    if (const char *icon = toolkit_->duties.iconResource)
        QGuiApplication::setWindowIcon(loadIconResource(QStringLiteral(":/") + QString::fromUtf8(icon)));
    if (const char *id = toolkit_->duties.desktopId)
        QGuiApplication::setDesktopFileName(QString::fromUtf8(id));
    QApplication::setStyle(new LazyIconStyle);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    toolkit_->qt.installEventFilter(toolkit_.get());
    toolkit_->terminationSignals.watch(&toolkit_->qt, [this] { terminate(); });
}

TApplication::~TApplication()
{
    Application = nullptr;
}

std::string TApplication::title() const
{
    return toolkit_->title.toStdString();
}

std::string TApplication::decimalSeparator() const
{
    return toolkit_->decimalSeparator.toStdString();
}

void TApplication::setDecimalSymbolSource(std::function<std::string()> source)
{
    toolkit_->decimalSymbol = std::move(source);
    toolkit_->readDecimalSeparator();
}

void TApplication::showMainForm(int showCommand)
{
    FormWindow *window = mainForm_->peer();
    if (showCommand == kShowMinNoActive) {
        window->showMinimized();
        return;
    }
    if (showCommand == kShowMaximized)
        window->setWindowState(Qt::WindowMaximized);
    window->show();
}

int TApplication::run(int showCommand)
{
    showMainForm(showCommand);
    QApplication::exec();
    destroyForms();
    return 0;
}

void TApplication::destroyForms()
{
    for (TForm *form : forms_)
        form->peer()->hide();
    while (!forms_.empty()) {
        delete forms_.back();
        forms_.pop_back();
    }
    mainForm_ = nullptr;
}

void TApplication::terminate()
{
    // exit, not quit: Qt's quit first asks every window to close. exit ends
    // every loop, those of a modal window or an error box included.
    QMetaObject::invokeMethod(&toolkit_->qt, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void TApplication::showException(const std::exception &failure)
{
    // A held mouse capture or an open menu would keep the box from input.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();

    const QPointer<QWidget> active = QApplication::activeWindow();
    QWidget *owner = active ? active.data() : mainForm_ ? mainForm_->peer() : nullptr;
    ErrorBox box(toolkit_->title, QString::fromStdString(errorBoxText(failureMessage(failure))), owner);
    box.setWindowTitle(literalWindowTitle(toolkit_->title));
    box.exec();
    if (active)
        active->activateWindow();
}

void TApplication::showStartupFailure(const std::exception &failure)
{
    const QString text = QString::fromStdString(failureClassName(failure)) + QStringLiteral(": ") +
                         QString::fromUtf8(failureMessage(failure));
    ErrorBox box(QStringLiteral("Application Error"), text, nullptr);
    box.exec();
}

}  // namespace forms
