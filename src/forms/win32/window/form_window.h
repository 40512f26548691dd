#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>
#include <windows.h>

#include "controls/accessible_name.h"
#include "component_registry.h"
#include "controls/control_peer.h"
#include "menus/menu_peers.h"
#include "window/disabled_windows.h"
#include "forms/form_description.h"
#include "form_surroundings.h"
#include "forms/t_object.h"
#include "window/gdi_owners.h"

namespace forms {

// The Win32 side of a TForm: a top-level window, owned by the application
// window, built from its stored description with its controls as child
// windows of the standard classes. It applies the scaling rule (the screen's
// pixels per inch over 96 for the font, then the measured height of "0" over
// 13 for every control's edges and the controls' own fonts), the stored
// place and outer size, the tab stops and the first focus, the menus and the
// context menu, the scroll bars where the controls do not fit, and the rules
// of closing and of the modal showing (window_rules.h).
class FormWindow {
public:
    explicit FormWindow(const FormDescription &description);
    ~FormWindow();
    FormWindow(const FormWindow &) = delete;
    FormWindow &operator=(const FormWindow &) = delete;

    HWND handle() const { return handle_; }
    double scale() const { return scale_; }

    // Told once, as the application creates the window's form.
    void setSurroundings(FormSurroundings surroundings) { surroundings_ = std::move(surroundings); }

    void close();
    void hide() { ShowWindow(handle_, SW_HIDE); }
    int ModalResult() const { return modalResult_; }
    void setModalResult(int result) { modalResult_ = result; }

    // The pieces of the modal showing (showModally).
    static HWND activeWindow() { return GetActiveWindow(); }
    static void activate(HWND window);
    void openModal();
    void scrollToTopLeft();
    void runModalLoop();
    bool shownModally() const { return shownModally_; }

    // The component the description created under `name`, or nullptr.
    TObject *component(const char *name) const { return components_.find(name); }

    // Scrolls the client area so that `control`, which has just taken the
    // focus, is in view as far as the client area allows (scrolledToShow).
    void scrollIntoView(HWND control);

    // Every message of the window, from WM_NCCREATE on (attachedWindowProcedure).
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // A message handler's answer, or none for the default procedure's.
    using Answer = std::optional<LRESULT>;
    Answer onCommand(WPARAM wParam, LPARAM lParam);
    Answer onMouseWheel(WPARAM wParam, LPARAM lParam);
    Answer onFocusTaken(WPARAM wParam, LPARAM lParam);
    Answer onClose(WPARAM wParam, LPARAM lParam);
    Answer onSysCommand(WPARAM wParam, LPARAM lParam);
    Answer onSize(WPARAM wParam, LPARAM lParam);
    Answer onHorizontalScroll(WPARAM wParam, LPARAM lParam);
    Answer onVerticalScroll(WPARAM wParam, LPARAM lParam);
    Answer onContextMenu(WPARAM wParam, LPARAM lParam);
    Answer onStaticColours(WPARAM wParam, LPARAM lParam);
    Answer onSetCursor(WPARAM wParam, LPARAM lParam);
    Answer onDrawItem(WPARAM wParam, LPARAM lParam);
    Answer onActivate(WPARAM wParam, LPARAM lParam);
    Answer onGetObject(WPARAM wParam, LPARAM lParam);
    Answer onNextControl(WPARAM wParam, LPARAM lParam);
    Answer onShowWindow(WPARAM wParam, LPARAM lParam);

    void createControls();
    HWND createControl(const ControlDescription &control, int index, DWORD keyboardStyle);
    OwnedMenu createMenus();
    ControlPeer *peerOf(HWND control) const;
    // The scroll bars, whenever the client area is smaller than the space
    // that the controls take.
    void updateScrollBars();
    void scroll(int bar, WORD request);
    void scrollTo(int bar, int position);
    void scrollByWheel(int delta);

    const FormDescription &description_;
    FormSurroundings surroundings_;
    HWND handle_ = nullptr;
    HFONT font_ = nullptr;
    double scale_ = 1;
    std::vector<OwnedFont> fonts_;  // the window's and the controls' own
    std::vector<OwnedMenu> contextMenus_;
    std::vector<std::unique_ptr<ClickTarget>> peers_;
    std::vector<std::unique_ptr<MenuPeer>> menus_;
    ComponentRegistry components_;
    std::map<UINT, ClickTarget *> clickTargets_;
    std::map<HWND, ControlPeer *> controlPeers_;
    std::vector<std::unique_ptr<AccessibleName>> accessibleNames_;
    const MenuPeer *contextMenu_ = nullptr;
    HWND lastFocus_ = nullptr;
    HWND focusGivenByActivation_ = nullptr;  // until the loop notes the focus
    POINT scrolled_{0, 0};
    int wheelRemainder_ = 0;  // of a wheel turned by less than a notch
    bool updatingScrollBars_ = false;
    std::optional<DisabledWindows> othersDisabled_;  // while shown modally
    bool shownModally_ = false;
    int modalResult_ = 0;
};

}  // namespace forms
