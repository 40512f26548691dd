// The application object's side that does not depend on the backend.
#include "t_application.h"

#include "application_contract.h"
#include "error_display.h"
#include "form_window.h"
#include "shell_open.h"
#include "t_form.h"

namespace forms {

void TApplication::adopt(TForm *form)
{
    forms_.push_back(form);
    if (!mainForm_)
        mainForm_ = form;
    form->peer()->setSurroundings({.mainWindow = mainForm_->peer(),
                                   .endProgram = [this] { terminate(); },
                                   .decimalSeparator = [this] { return decimalSeparator(); }});
}

void showFailure(const std::exception &failure)
{
    if (Application)
        Application->showException(failure);
}

void shellOpen(const char *address)
{
    openWithShell(address, Application && Application->mainForm() ? Application->mainForm()->peer() : nullptr);
}

}  // namespace forms
