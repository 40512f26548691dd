#pragma once

// What each backend of the layer provides as a window: the class FormWindow,
// which TForm (t_form.cpp) and the application object (t_application.cpp)
// use through this alone. Toolkit-free; a backend's FormWindow that lacks a
// piece fails to compile.

#include <concepts>
#include <utility>

#include "forms/form_description.h"
#include "form_surroundings.h"
#include "forms/t_object.h"

namespace forms {

// Created from its stored description with every component it names, hidden;
// told its surroundings once, as its form is created; shown modally with a
// loop of its own until its ModalResult is set, and closed by the close rule
// (shown modally: ModalResult 2; the main window: the program ends; any
// other: hidden); its components looked up by name (nullptr for a name the
// description lacks).
template <class Window>
concept BackendWindow =
    std::constructible_from<Window, const FormDescription &> &&
    requires(Window &window, const Window &constWindow, FormSurroundings surroundings, const char *name, int result) {
        window.setSurroundings(std::move(surroundings));
        { window.showModal() } -> std::same_as<int>;
        window.close();
        window.hide();
        { constWindow.ModalResult() } -> std::same_as<int>;
        window.setModalResult(result);
        { constWindow.component(name) } -> std::same_as<TObject *>;
    };

}  // namespace forms
