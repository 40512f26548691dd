// The application object's lifecycle, written once over the backend's
// toolkit (application_contract.h) and windows (window_contract.h).
#include "forms/t_application.h"

#include "application_contract.h"
#include "application/application_toolkit.h"
#include "show_failure.h"
#include "error_text.h"
#include "failure_class.h"
#include "window/form_window.h"
#include "forms/shell_open.h"
#include "forms/t_form.h"

namespace forms {

TApplication *Application = nullptr;

TApplication::TApplication(int &argc, char **argv, StartupDuties duties)
    : duties_(std::move(duties)), toolkit_(std::make_unique<Toolkit>(*this, argc, argv, duties_))
{
    // Here, where the private toolkit may be named.
    static_assert(BackendApplication<Toolkit>, "the backend's application toolkit misses a piece");
    Application = this;
    readDecimalSeparator();
}

TApplication::~TApplication()
{
    if (!forms_.empty())
        destroyForms();
    Application = nullptr;
}

std::string TApplication::title() const
{
    return toolkit_->title();
}

void TApplication::adopt(std::unique_ptr<TForm> owned, std::function<void()> forget)
{
    TForm *form = owned.get();
    forms_.push_back({std::move(owned), std::move(forget)});
    if (!mainForm_)
        mainForm_ = form;
    form->peer()->setSurroundings({.mainWindow = mainForm_->peer(),
                                   .endProgram = [this] { terminate(); },
                                   .decimalSeparator = [this] { return decimalSeparator(); }});
}

void TApplication::showMainForm(int showCommand)
{
    toolkit_->showMainWindow(*mainForm_->peer(), showCommand);
}

int TApplication::run(int showCommand)
{
    showMainForm(showCommand);
    toolkit_->runLoop();
    destroyForms();
    return 0;
}

void TApplication::terminate()
{
    toolkit_->endLoop();
}

void TApplication::destroyForms()
{
    for (const AdoptedForm &adopted : forms_)
        adopted.form->peer()->hide();
    toolkit_->formsHidden();
    while (!forms_.empty()) {
        forms_.back().form.reset();
        forms_.back().forget();
        forms_.pop_back();
    }
    mainForm_ = nullptr;
}

void TApplication::showException(const std::exception &failure)
{
    toolkit_->showErrorBox(errorBoxText(failureMessage(failure)), mainForm_ ? mainForm_->peer() : nullptr);
}

void TApplication::showStartupFailure(const std::exception &failure)
{
    toolkit_->showStartupFailureBox(failureClassName(failure) + ": " + std::string(failureMessage(failure)));
}

void TApplication::readDecimalSeparator()
{
    decimalSeparator_ = duties_.useDecimalSymbol(decimalSymbol_ ? decimalSymbol_() : systemDecimalSymbol());
}

void TApplication::setDecimalSymbolSource(std::function<std::string()> source)
{
    decimalSymbol_ = std::move(source);
    readDecimalSeparator();
}

std::string TApplication::decimalSeparator() const
{
    return decimalSeparator_;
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
