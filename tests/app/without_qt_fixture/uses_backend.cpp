// A window source that reaches past the layer's public headers into a
// backend: the check must name it.
#include "forms/t_form.h"
#include "form_window.h"

forms::FormWindow *window(const forms::TForm &form);
