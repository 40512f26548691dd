#include "window_rules.h"

#include "window/form_window.h"
#include "forms/t_form.h"

namespace forms {

bool closingHides(FormWindow &window, const FormSurroundings &surroundings)
{
    if (window.shownModally()) {
        window.setModalResult(TForm::kCancelResult);
        return false;
    }
    if (surroundings.mainWindow == &window) {
        surroundings.endProgram();
        return false;
    }
    return true;
}

int showModally(FormWindow &window)
{
    const auto previous = FormWindow::activeWindow();
    window.setModalResult(0);
    window.openModal();
    window.scrollToTopLeft();
    window.runModalLoop();
    FormWindow::activate(previous);
    return window.ModalResult();
}

}  // namespace forms
