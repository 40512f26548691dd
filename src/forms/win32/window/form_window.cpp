#include "window/form_window.h"

#include <stdexcept>
#include <utility>

#include "show_failure.h"
#include "application/message_loop.h"
#include "window_rules.h"
#include "application/wide_text.h"
#include "window/window_font.h"
#include "window/window_procedure.h"
#include "application/application_toolkit.h"

namespace forms {

namespace {

void registerFormClass()
{
    static const bool registered = [] {
        WNDCLASSEXW windowClass = attachedWindowClass<FormWindow>(formWindowClass());
        windowClass.style = CS_DBLCLKS;
        windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
        // Its one image serves the title bar's small size too, as for the
        // application window: no scaled copy made at start.
        windowClass.hIconSm = windowClass.hIcon;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

}  // namespace

FormWindow::FormWindow(const FormDescription &description) : description_(description)
{
    registerFormClass();
    // The window is created with its menu bar: its frame is laid out once,
    // for the bar as it stays. The window destroys the bar with itself.
    OwnedMenu menuBar = createMenus();
    const Bounds &outer = description.outer;
    handle_ = CreateWindowExW(0, formWindowClass(), toWide(description.caption).c_str(),
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, outer.left, outer.top, outer.width, outer.height,
                              applicationWindow(), menuBar.get(), GetModuleHandleW(nullptr), this);
    if (!handle_)
        throw std::runtime_error("the window could not be created");
    menuBar.release();

    // A failure from here on leaves no window behind: its messages would
    // reach an object that never was.
    try {
        const Scaling fontScaling = Scaling::ofWindowFont(screenPixelsPerInch(), description);
        font_ = fonts_.emplace_back(createFont(description.font, fontScaling)).get();
        scale_ = Scaling::ofControls(textHeightOf(font_), description).factor();
        createControls();
        updateScrollBars();
    } catch (...) {
        DestroyWindow(handle_);
        throw;
    }
}

FormWindow::~FormWindow()
{
    // The fonts, pictures and context menus go after the window and its
    // controls, which use them till then.
    DestroyWindow(handle_);
}

void FormWindow::close()
{
    if (closingHides(*this, surroundings_))
        hide();
}

void FormWindow::activate(HWND window)
{
    if (window && IsWindow(window))
        SetActiveWindow(window);
}

void FormWindow::openModal()
{
    shownModally_ = true;
    othersDisabled_.emplace(handle_);
    ShowWindow(handle_, SW_SHOW);
}

// Now that it is shown, before it is painted: a hidden window's controls do
// not move with it.
void FormWindow::scrollToTopLeft()
{
    scrollTo(SB_HORZ, 0);
    scrollTo(SB_VERT, 0);
}

void FormWindow::runModalLoop()
{
    SetForegroundWindow(handle_);
    MSG message;
    while (modalResult_ == 0) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The program ends: the quit goes on to the main loop.
            if (got == 0)
                PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        dispatchToWindow(message);
    }
    // The others are enabled before this one hides, so that the system has a
    // window to activate.
    othersDisabled_.reset();
    hide();
    shownModally_ = false;
}

ControlPeer *FormWindow::peerOf(HWND control) const
{
    const auto found = controlPeers_.find(control);
    return found == controlPeers_.end() ? nullptr : found->second;
}

}  // namespace forms
