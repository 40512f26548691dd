#include "t_application.h"

#include <QLocale>
#include <QPointer>

#include "application_title.h"
#include "calculation.h"
#include "error_box.h"
#include "error_text.h"
#include "failure_class.h"
#include "fpu_settings.h"
#include "icon_resource.h"
#include "literal_title.h"
#include "lazy_icon_style.h"
#include "start_show_command.h"
#include "t_form.h"
#include "toolkit_translation.h"

namespace forms {

TApplication *Application = nullptr;

namespace {

// The message is a counted string: a NUL in an operand is part of it, where
// what() would end it there.
std::string_view messageOf(const std::exception &failure)
{
    if (const auto *known = dynamic_cast<const calc::Exception *>(&failure))
        return known->message();
    return failure.what();
}

}  // namespace

TApplication::BeforeToolkit::BeforeToolkit(int argc, char **argv)
    : toolkitArgv{argc > 0 && argv[0] ? argv[0] : const_cast<char *>("vychislon"), nullptr}
{
    calc::establishFloatingPointSettings();
    // Wayland lets no program place its windows, and the stored places need
    // that; XWayland does, so X11 is asked for unless the user chose.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

TApplication::TApplication(int &argc, char **argv, const QString &iconPath)
    : beforeToolkit_(argc, argv),
      qt_(beforeToolkit_.toolkitArgc, beforeToolkit_.toolkitArgv),
      decimalSymbol_([] { return QLocale::system().decimalPoint(); })
{
    displayCheck_.toolkitStarted();
    Application = this;
    loadToolkitTranslation(QLocale::system());
    readDecimalSeparator();
    // Read after the toolkit has set the C library's locale to the user's.
    title_ = applicationTitle(programFilePath());
    QCoreApplication::setApplicationName(title_);
    QGuiApplication::setWindowIcon(loadIconResource(iconPath));
    QApplication::setStyle(new LazyIconStyle);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qt_.installEventFilter(this);
    terminationSignals_.watch(&qt_, [this] { Terminate(); });
}

TApplication::~TApplication()
{
    Application = nullptr;
}

void TApplication::setDecimalSymbolSource(std::function<QString()> source)
{
    decimalSymbol_ = std::move(source);
    readDecimalSeparator();
}

void TApplication::readDecimalSeparator()
{
    calc::setDecimalSeparator(decimalSymbol_().toStdString());
    decimalSeparator_ = QString::fromStdString(std::string(calc::decimalSeparator()));
}

bool TApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &qt_ && event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    // The session manager's end of the session reaches Qt as a quit. Qt's
    // own quit asks every window to close and gives up at the first that
    // refuses, as a window shown modally does; the session's end must end
    // the program whatever is open, asking nothing.
    if (watched == &qt_ && event->type() == QEvent::Quit) {
        Terminate();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TApplication::showMainForm(int showCommand)
{
    if (showCommand == kShowMinNoActive) {
        mainForm_->showMinimized();
        return;
    }
    if (showCommand == kShowMaximized)
        mainForm_->setWindowState(Qt::WindowMaximized);
    mainForm_->show();
}

int TApplication::Run(int showCommand)
{
    showMainForm(showCommand);
    QApplication::exec();
    DestroyForms();
    return 0;
}

void TApplication::DestroyForms()
{
    for (TForm *form : forms_)
        form->hide();
    while (!forms_.empty()) {
        delete forms_.back();
        forms_.pop_back();
    }
    mainForm_ = nullptr;
}

void TApplication::Terminate()
{
    // exit, not quit: Qt's quit first asks every window to close. exit ends
    // every loop, those of a modal window or an error box included.
    QMetaObject::invokeMethod(&qt_, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void TApplication::ShowException(const std::exception &failure)
{
    // A held mouse capture or an open menu would keep the box from input.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();

    const QPointer<QWidget> active = QApplication::activeWindow();
    ErrorBox box(title_, QString::fromStdString(errorBoxText(messageOf(failure))), active ? active.data() : mainForm_);
    box.setWindowTitle(literalWindowTitle(title_));
    box.exec();
    if (active)
        active->activateWindow();
}

void TApplication::ShowStartupFailure(const std::exception &failure)
{
    ErrorBox box(QStringLiteral("Application Error"),
                 failureClassName(failure) + QStringLiteral(": ") + QString::fromUtf8(messageOf(failure)), nullptr);
    box.exec();
}

}  // namespace forms
