#include "application/application_toolkit.h"

#include <QLocale>
#include <QPointer>

#include "application_title.h"
#include "error_box/error_box.h"
#include "window/form_window.h"
#include "application/icon_resource.h"
#include "application/lazy_icon_style.h"
#include "application/literal_title.h"
#include "application/program_file.h"
#include "forms/start_show_command.h"
#include "application/toolkit_translation.h"

namespace forms {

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

TApplication::Toolkit::Toolkit(TApplication &application, int argc, char **argv, const StartupDuties &duties)
    : application_(application),
      beforeToolkit_(argc, argv, duties),
      qt_(beforeToolkit_.toolkitArgc, beforeToolkit_.toolkitArgv)
{
    displayCheck_.toolkitStarted();
    loadToolkitTranslation(QLocale::system());
    // Read after the toolkit has set the C library's locale to the user's.
    title_ = QString::fromStdU16String(applicationTitle(programFilePath().toStdU16String(), u'/'));
    QCoreApplication::setApplicationName(title_);
    if (const char *icon = duties.iconResource)
        QGuiApplication::setWindowIcon(loadIconResource(QStringLiteral(":/") + QString::fromUtf8(icon)));
    if (const char *id = duties.desktopId)
        QGuiApplication::setDesktopFileName(QString::fromUtf8(id));
    QApplication::setStyle(new LazyIconStyle);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qt_.installEventFilter(this);
    terminationSignals_.watch(&qt_, [this] { application_.terminate(); });
}

bool TApplication::Toolkit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &qt_ && event->type() == QEvent::LocaleChange)
        application_.readDecimalSeparator();
    // The session manager's end of the session reaches Qt as a quit. Qt's
    // own quit asks every window to close and gives up at the first that
    // refuses, as a window shown modally does; the session's end must end
    // the program whatever is open, asking nothing.
    if (watched == &qt_ && event->type() == QEvent::Quit) {
        application_.terminate();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TApplication::Toolkit::showMainWindow(FormWindow &window, int showCommand)
{
    if (showCommand == kShowMinNoActive) {
        window.showMinimized();
        return;
    }
    if (showCommand == kShowMaximized)
        window.setWindowState(Qt::WindowMaximized);
    window.show();
}

void TApplication::Toolkit::runLoop()
{
    QApplication::exec();
    terminationSignals_.loopHasEnded();
}

void TApplication::Toolkit::endLoop()
{
    // exit, not quit: Qt's quit first asks every window to close. exit ends
    // every loop, those of a modal window or an error box included.
    QMetaObject::invokeMethod(&qt_, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void TApplication::Toolkit::showErrorBox(const std::string &text, FormWindow *mainWindow)
{
    // A held mouse capture or an open menu would keep the box from input.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();

    const QPointer<QWidget> active = QApplication::activeWindow();
    QWidget *owner = active ? active.data() : mainWindow;
    ErrorBox box(title_, QString::fromStdString(text), owner);
    box.setWindowTitle(literalWindowTitle(title_));
    box.exec();
    if (active)
        active->activateWindow();
}

void TApplication::Toolkit::showStartupFailureBox(const std::string &text)
{
    ErrorBox box(QString::fromUtf8(kStartupFailureCaption), QString::fromStdString(text), nullptr);
    box.exec();
}

std::string systemDecimalSymbol()
{
    return QString(QLocale::system().decimalPoint()).toStdString();
}

std::u16string lowerCase(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdU16String();
}

}  // namespace forms
