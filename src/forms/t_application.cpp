#include "t_application.h"

#include <QLocale>
#include <QPointer>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "application_title.h"
#include "calculation.h"
#include "error_box.h"
#include "error_text.h"
#include "fpu_settings.h"
#include "icon_resource.h"
#include "lazy_icon_style.h"
#include "start_show_command.h"
#include "t_form.h"
#include "toolkit_translation.h"

namespace forms {

TApplication *Application = nullptr;

namespace {

QString messageOf(const std::exception &failure)
{
    return QString::fromUtf8(failure.what());
}

QString classOf(const std::exception &failure)
{
    if (const auto *known = dynamic_cast<const calc::Exception *>(&failure))
        return QString::fromUtf8(known->className());
    return QStringLiteral("std::exception");
}

int terminationPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[1], &byte, 1);
}

}  // namespace

TApplication::BeforeToolkit::BeforeToolkit()
{
    calc::establishFloatingPointSettings();
    // Wayland lets no program place its windows, and the stored places need
    // that; XWayland does, so X11 is asked for unless the user chose.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

TApplication::TApplication(int &argc, char **argv, const QString &iconPath)
    : qt_(argc, argv),
      decimalSymbol_([] { return QLocale::system().decimalPoint(); })
{
    Application = this;
    loadToolkitTranslation(QLocale::system());
    readDecimalSeparator();
    title_ = applicationTitle(QCoreApplication::applicationFilePath());
    QCoreApplication::setApplicationName(title_);
    QGuiApplication::setWindowIcon(loadIconResource(iconPath));
    QApplication::setStyle(new LazyIconStyle);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qt_.installEventFilter(this);
    // The session manager's end of the session reaches Qt as a quit, which
    // closes the main form, and that terminates the program.
    watchTerminationSignal();
}

TApplication::~TApplication()
{
    Application = nullptr;
}

void TApplication::watchTerminationSignal()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, terminationPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(terminationPipe[0], &byte, 1);
        if (Application)
            Application->Terminate();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

void TApplication::setDecimalSymbolSource(std::function<QString()> source)
{
    decimalSymbol_ = std::move(source);
    readDecimalSeparator();
}

void TApplication::readDecimalSeparator()
{
    calc::setDecimalSeparator(decimalSymbol_().toStdString());
}

bool TApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &qt_ && event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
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
    // exit, not quit: Qt's quit first asks every window to close, and the
    // main form answers a close by terminating again.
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
    ErrorBox box(title_, errorBoxText(messageOf(failure)), active ? active.data() : mainForm_);
    box.exec();
    if (active)
        active->activateWindow();
}

void TApplication::ShowStartupFailure(const std::exception &failure)
{
    ErrorBox box(QStringLiteral("Application Error"),
                 classOf(failure) + QStringLiteral(": ") + messageOf(failure), nullptr);
    box.exec();
}

}  // namespace forms
