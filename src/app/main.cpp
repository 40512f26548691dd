/*
 * Builds the application, creates its windows and runs it; a standard exception while creating
 * them is shown and gives exit code 1.
 */
#include <exception>

#include "create_forms.h"
#include "forms/start_show_command.h"

int main(int argc, char *argv[])
{
    forms::TApplication application(argc, argv, calculatorStartupDuties());
    try {
        createForms(application);
    } catch (const std::exception &failure) {
        application.showStartupFailure(failure);
        return 1;
    }
    return application.run(forms::startShowCommand());
}
