#pragma once

// What each backend of the layer provides as a window: the class FormWindow,
// which TForm (t_form.cpp) and the application object (t_application.cpp)
// use through this alone, and what the shared components ask of the
// controls' peers. Toolkit-free; a backend's FormWindow that lacks a piece
// fails to compile, a peer's function that is missing fails to link.

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "forms/form_description.h"
#include "form_surroundings.h"
#include "forms/components.h"
#include "forms/t_object.h"

namespace forms {

// Created from its stored description with every component it names, hidden;
// told its surroundings once, as its form is created; closed by the close
// rule (closingHides in window_rules.h), its own close() and the close box
// alike; its components looked up by name (nullptr for a name the
// description lacks). For the modal showing (showModally in window_rules.h):
// the window active now, to be made active again (a window gone meanwhile
// is left alone); the window shown with every other window of the program
// taking no input (openModal), scrolled to its top-left, then made active
// with a loop of its own until its ModalResult is set or the program ends,
// and hidden, the others taking input again (runModalLoop); whether that
// loop runs now (shownModally).
template <class Window>
concept BackendWindow = std::constructible_from<Window, const FormDescription &> &&
    requires(Window &window, const Window &constWindow, FormSurroundings surroundings, const char *name, int result)
{
    window.setSurroundings(std::move(surroundings));
    window.close();
    window.hide();
    requires std::same_as<decltype(constWindow.ModalResult()), int>;
    window.setModalResult(result);
    requires std::same_as<decltype(constWindow.component(name)), TObject *>;
    Window::activate(Window::activeWindow());
    window.openModal();
    window.scrollToTopLeft();
    window.runModalLoop();
    requires std::same_as<decltype(constWindow.shownModally()), bool>;
};

// Runs `click` on each press of the button, click of the label or choice of
// the menu item (the shared onClick, catching_click.cpp, has it catch every
// failure).
void connectClick(ButtonPeer *peer, std::function<void()> click);
void connectClick(LabelPeer *peer, std::function<void()> click);
void connectClick(MenuItemPeer *peer, std::function<void()> click);

// Adds the line (UTF-8) at the end of the list; false, the list as it was,
// when the list refuses it.
bool appendLine(ListBoxPeer *peer, const std::string &line);

}  // namespace forms
