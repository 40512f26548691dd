#include "start_show_command.h"
#include "t_application.h"
#include "unit1.h"
#include "unit2.h"

int main(int argc, char *argv[])
{
    forms::TApplication application(argc, argv, QStringLiteral(":/pictures/MAINICON.ico"));
    // The desktop entry's id; it gives Wayland the app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Vychislon"));
    try {
        application.CreateForm(Form1);
        application.CreateForm(Form2);
    } catch (const std::exception &failure) {
        application.ShowStartupFailure(failure);
        return 1;
    }
    return application.Run(forms::startShowCommand());
}
