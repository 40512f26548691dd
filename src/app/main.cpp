#include "create_forms.h"
#include "start_show_command.h"

int main(int argc, char *argv[])
{
    forms::TApplication application(argc, argv, QStringLiteral(":/pictures/MAINICON.ico"));
    // The desktop entry's id; it gives Wayland the app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Vychislon"));
    try {
        CreateForms(application);
    } catch (const std::exception &failure) {
        application.ShowStartupFailure(failure);
        return 1;
    }
    return application.Run(forms::startShowCommand());
}
