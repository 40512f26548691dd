#pragma once

#include <functional>
#include <optional>
#include <string>
#include <windows.h>

#include "drop_down_position.h"
#include "window/gdi_owners.h"
#include "controls/picture_resource.h"

namespace forms {

// What a click, or the choice of a menu item, runs; onClick sets it.
class ClickTarget {
public:
    virtual ~ClickTarget() = default;
    std::function<void()> click;
};

// The Win32 side of a control: its child window of a standard class, with
// what its window's parent needs to draw it and to point at it.
class ControlWidget : public ClickTarget {
public:
    explicit ControlWidget(HWND handle) : handle_(handle) {}
    HWND handle() const { return handle_; }

    std::optional<COLORREF> textColour;
    std::optional<COLORREF> background;
    bool handCursor = false;

private:
    HWND handle_;
};

class EditWidget : public ControlWidget {
public:
    using ControlWidget::ControlWidget;
};

class ButtonWidget : public ControlWidget {
public:
    using ControlWidget::ControlWidget;
};

class RadioButtonWidget : public ControlWidget {
public:
    using ControlWidget::ControlWidget;
};

class CheckBoxWidget : public ControlWidget {
public:
    using ControlWidget::ControlWidget;
};

class ListBoxWidget : public ControlWidget {
public:
    using ControlWidget::ControlWidget;
};

// An editable drop-down list whose selected position (ItemIndex) the layer
// owns by the rule of DropDownPosition, not the standard control, whose own
// selection follows every change of the field's text. Its text field is
// subclassed for the keys that move the position, the control and its
// drop-down part for the opening of the part (see combo_box_widget.cpp).
class ComboBoxWidget : public ControlWidget {
public:
    explicit ComboBoxWidget(HWND handle);
    ~ComboBoxWidget() override;
    ComboBoxWidget(const ComboBoxWidget &) = delete;
    ComboBoxWidget &operator=(const ComboBoxWidget &) = delete;

    int ItemIndex() const { return position_.index(); }
    // Selects the item and shows its text; an index outside the items
    // selects none and leaves the text.
    void setItemIndex(int index);
    // A notification of the control's to its parent (CBN_...).
    void notified(WORD code);

private:
    static LRESULT CALLBACK fieldProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK listProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK controlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    bool complete(wchar_t typed);
    void eraseBack();
    void step(int offset);
    void showAsBeforeOpening();
    bool dropped() const;
    int itemCount() const;

    HWND field_;
    HWND list_;
    WNDPROC fieldDefault_;
    WNDPROC listDefault_;
    WNDPROC controlDefault_;
    DropDownPosition position_;
    // The field as it was when the drop-down part began to open.
    std::wstring textBeforeOpening_;
    DWORD highlightBeforeOpening_[2] = {};
};

// A picture, which the control's size follows from its creation. The
// control is given the picture itself when its window is first shown.
class ImageWidget : public ControlWidget {
public:
    ImageWidget(HWND handle, const char *picture);
    void showPicture();

private:
    PictureResource picture_;
    bool shown_ = false;
};

// A label fits its size to its text whenever the text changes: one line, or
// with a wrap width, lines broken at blanks within it, each centred. It
// draws itself with the very rule it was measured by, so that the lines
// break where the measuring broke them.
class LabelWidget : public ControlWidget {
public:
    LabelWidget(HWND handle, HFONT font, int wrapWidth) : ControlWidget(handle), font_(font), wrapWidth_(wrapWidth) {}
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
class BitBtnWidget : public ControlWidget {
public:
    BitBtnWidget(HWND handle, const char *glyph, int glyphCount);
    void draw(const DRAWITEMSTRUCT &item) const;

private:
    PictureResource glyph_;  // loaded at the first drawing
    int glyphCount_;
};

class MenuItemWidget : public ClickTarget {};

// A menu bar or a context menu: its handle, for the window that shows it.
class MenuWidget {
public:
    explicit MenuWidget(HMENU menu) : menu_(menu) {}
    virtual ~MenuWidget() = default;
    MenuWidget(const MenuWidget &) = delete;
    MenuWidget &operator=(const MenuWidget &) = delete;
    HMENU menu() const { return menu_; }

private:
    HMENU menu_;
};

// The names the components know the two by; on this side they are one.
class MainMenuWidget final : public MenuWidget {
public:
    using MenuWidget::MenuWidget;
};

class PopupMenuWidget final : public MenuWidget {
public:
    using MenuWidget::MenuWidget;
};

}  // namespace forms
