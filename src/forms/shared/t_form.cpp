#include "forms/t_form.h"

#include "window/form_window.h"
#include "window_contract.h"
#include "window_rules.h"

namespace forms {

static_assert(BackendWindow<FormWindow>, "the backend's window misses a piece");

TForm::TForm(const FormDescription &description) : window_(std::make_unique<FormWindow>(description)) {}

TForm::~TForm() = default;

void TForm::close()
{
    window_->close();
}

int TForm::showModal()
{
    return showModally(*window_);
}

int TForm::ModalResult() const
{
    return window_->ModalResult();
}

void TForm::setModalResult(int result)
{
    window_->setModalResult(result);
}

TObject *TForm::component(const char *name) const
{
    return window_->component(name);
}

}  // namespace forms
