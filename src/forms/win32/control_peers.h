#pragma once

#include <functional>
#include <optional>
#include <windows.h>

namespace forms {

// What a click, or the choice of a menu item, runs; onClick sets it.
class ClickTarget {
public:
    virtual ~ClickTarget() = default;
    std::function<void()> click;
};

// The Win32 side of a control: its child window of a standard class, with
// what its window's parent needs to draw it and to point at it.
class ControlPeer : public ClickTarget {
public:
    explicit ControlPeer(HWND handle) : handle_(handle) {}
    HWND handle() const { return handle_; }

    std::optional<COLORREF> textColour;
    std::optional<COLORREF> background;
    bool handCursor = false;

private:
    HWND handle_;
};

class EditWidget : public ControlPeer {
public:
    using ControlPeer::ControlPeer;
};

class ButtonWidget : public ControlPeer {
public:
    using ControlPeer::ControlPeer;
};

class RadioButtonWidget : public ControlPeer {
public:
    using ControlPeer::ControlPeer;
};

class CheckBoxWidget : public ControlPeer {
public:
    using ControlPeer::ControlPeer;
};

class ListBoxWidget : public ControlPeer {
public:
    using ControlPeer::ControlPeer;
};

// An editable drop-down list whose text field completes what is typed
// against the items (see combo_box_widget.cpp).
class ComboBoxWidget : public ControlPeer {
public:
    explicit ComboBoxWidget(HWND handle);
    ~ComboBoxWidget() override;
    ComboBoxWidget(const ComboBoxWidget &) = delete;
    ComboBoxWidget &operator=(const ComboBoxWidget &) = delete;

private:
    static LRESULT CALLBACK fieldProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam);
    bool complete(wchar_t typed);
    void eraseBack();

    HWND field_;
    HWND list_;
    WNDPROC fieldDefault_;
};

class ImageWidget : public ControlPeer {
public:
    using ControlPeer::ControlPeer;
};

// A label fits its size to its text whenever the text changes: one line, or
// with a wrap width, lines broken at blanks within it, each centred. It
// draws itself with the very rule it was measured by, so that the lines
// break where the measuring broke them.
class LabelWidget : public ControlPeer {
public:
    LabelWidget(HWND handle, HFONT font, int wrapWidth) : ControlPeer(handle), font_(font), wrapWidth_(wrapWidth) {}
    void setText(const wchar_t *text);
    void draw(const DRAWITEMSTRUCT &item) const;

    // Runs after the label has taken its new size: its window's scroll bars
    // follow the space the controls take.
    std::function<void()> resized;
    // A live region: a screen reader reads out each new text.
    bool announcesText = false;

private:
    HFONT font_;
    int wrapWidth_;
};

// A push button with a picture beside its caption, drawn by its window.
class BitBtnWidget : public ControlPeer {
public:
    BitBtnWidget(HWND handle, HBITMAP glyph, int glyphCount);
    ~BitBtnWidget() override;
    BitBtnWidget(const BitBtnWidget &) = delete;
    BitBtnWidget &operator=(const BitBtnWidget &) = delete;
    void draw(const DRAWITEMSTRUCT &item) const;

private:
    HBITMAP glyph_;
    int glyphCount_;
};

class MenuItemPeer : public ClickTarget {};

class MainMenuBar {
public:
    explicit MainMenuBar(HMENU menu) : menu_(menu) {}
    HMENU menu() const { return menu_; }

private:
    HMENU menu_;
};

class PopupMenuWidget {
public:
    explicit PopupMenuWidget(HMENU menu) : menu_(menu) {}
    HMENU menu() const { return menu_; }

private:
    HMENU menu_;
};

}  // namespace forms
