// Building a form's controls and menus from its description.

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "controls/accessibility_annotations.h"
#include "forms/components.h"
#include "window/form_window.h"
#include "controls/bit_btn_peer.h"
#include "controls/button_peer.h"
#include "controls/check_box_peer.h"
#include "controls/combo_box_peer.h"
#include "controls/edit_peer.h"
#include "controls/image_peer.h"
#include "controls/label_peer.h"
#include "controls/list_box_peer.h"
#include "controls/radio_button_peer.h"
#include "menus/main_menu_bar.h"
#include "menu_walk.h"
#include "scaling.h"
#include "tab_order.h"
#include "application/wide_text.h"
#include "window/window_font.h"

namespace forms {

namespace {

constexpr UINT kFirstControlId = 100;  // above IDOK and IDCANCEL
constexpr UINT kFirstMenuItemId = 1000;

// What a kind's row sets its control up from: the control's window, made
// of the row's class and style, and its description and scaled measures.
struct NewControl {
    HWND window;
    const ControlDescription &description;
    HFONT font;
    int width;
    int lineHeight;                 // 0: the class's own
    std::function<void()> resized;  // a label's, for its window's scroll bars
};

struct CreatedControl {
    std::unique_ptr<ControlPeer> peer;
    std::unique_ptr<TObject> component;
};

template <class Component, class Peer>
CreatedControl created(std::unique_ptr<Peer> peer)
{
    auto component = std::make_unique<Component>(peer.get());
    return {std::move(peer), std::move(component)};
}

template <class Component, class Peer>
CreatedControl createPlain(const NewControl &made)
{
    return created<Component>(std::make_unique<Peer>(made.window));
}

CreatedControl createLabel(const NewControl &made)
{
    auto label = std::make_unique<LabelPeer>(made.window, made.font, made.description.wordWrap ? made.width : 0);
    label->setText(toWide(made.description.caption).c_str());
    label->resized = made.resized;
    label->announcesText = made.description.announcesCaption;
    return created<TLabel>(std::move(label));
}

CreatedControl createEdit(const NewControl &made)
{
    SendMessageW(made.window, EM_SETLIMITTEXT, 0, 0);  // no limit of its own
    return createPlain<TEdit, EditPeer>(made);
}

template <class Component, class Peer>
CreatedControl createCheckable(const NewControl &made)
{
    SendMessageW(made.window, BM_SETCHECK, made.description.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    return createPlain<Component, Peer>(made);
}

CreatedControl createListBox(const NewControl &made)
{
    if (made.lineHeight > 0)
        SendMessageW(made.window, LB_SETITEMHEIGHT, 0, made.lineHeight);
    return createPlain<TListBox, ListBoxPeer>(made);
}

CreatedControl createComboBox(const NewControl &made)
{
    for (const char *item : made.description.items)
        SendMessageW(made.window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(item).c_str()));
    if (made.lineHeight > 0)
        SendMessageW(made.window, CB_SETITEMHEIGHT, 0, made.lineHeight);
    auto list = std::make_unique<ComboBoxPeer>(made.window);
    list->setItemIndex(made.description.itemIndex);
    return created<TComboBox>(std::move(list));
}

CreatedControl createImage(const NewControl &made)
{
    return created<TImage>(std::make_unique<ImagePeer>(made.window, made.description.picture));
}

CreatedControl createBitBtn(const NewControl &made)
{
    return created<TBitBtn>(
        std::make_unique<BitBtnPeer>(made.window, made.description.picture, made.description.glyphCount));
}

// One row per control kind: the window's class and style, and what sets it up.
struct ControlKindRow {
    const wchar_t *className;
    DWORD style;
    DWORD extendedStyle;
    CreatedControl (*create)(const NewControl &made);
};

// A switch, so that a kind added without its row fails the build
// (-Werror=switch); a value that is no kind fails the window's creation.
ControlKindRow rowOf(ControlKind kind)
{
    // clang-format off
    switch (kind) {
    case ControlKind::TLabel:       return {L"STATIC", SS_NOTIFY | SS_OWNERDRAW, 0, createLabel};
    case ControlKind::TEdit:        return {L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, createEdit};
    case ControlKind::TButton:      return {L"BUTTON", BS_PUSHBUTTON, 0, createPlain<TButton, ButtonPeer>};
    case ControlKind::TRadioButton: return {L"BUTTON", BS_AUTORADIOBUTTON, 0, createCheckable<TRadioButton, RadioButtonPeer>};
    case ControlKind::TCheckBox:    return {L"BUTTON", BS_AUTOCHECKBOX, 0, createCheckable<TCheckBox, CheckBoxPeer>};
    case ControlKind::TListBox:     return {L"LISTBOX", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE, createListBox};
    case ControlKind::TComboBox:    return {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0, createComboBox};
    case ControlKind::TImage:       return {L"STATIC", SS_BITMAP, 0, createImage};
    case ControlKind::TBitBtn:      return {L"BUTTON", BS_OWNERDRAW, 0, createBitBtn};
    }
    // clang-format on
    throw std::logic_error("an unknown control kind");
}

template <class Component, class Peer>
std::unique_ptr<TObject> componentOver(Peer *peer)
{
    return std::make_unique<Component>(peer);
}

}  // namespace

// The dialog manager moves the focus along the controls' stacking order:
// Tab to the next tab stop, the arrows within a group, which runs from a
// control with WS_GROUP to the next. So each control that takes the focus
// comes after the one before it in the keyboard's order; a control that
// takes none is a group of its own. Each new child goes below the ones
// before it, so the stacking order starts as the stored order, and only a
// control not already just after the one before it is moved (for the two
// windows that is none: their stored order is the keyboard's).
void FormWindow::createControls()
{
    const std::vector<FocusStop> stops = keyboardOrder(description_);
    std::vector<DWORD> keyboardStyles(description_.controls.size(), WS_GROUP);
    for (const FocusStop &stop : stops)
        keyboardStyles[stop.control] = (stop.beginsGroup ? WS_GROUP : 0) | (stop.tabStop ? WS_TABSTOP : 0);
    std::vector<HWND> controls;
    for (std::size_t row = 0; row < description_.controls.size(); ++row)
        controls.push_back(createControl(description_.controls[row], int(row), keyboardStyles[row]));
    std::vector<HWND> stacking = controls;  // from the top
    for (std::size_t i = 1; i < stops.size(); ++i) {
        HWND previous = controls[stops[i - 1].control];
        HWND control = controls[stops[i].control];
        const auto above = std::find(stacking.begin(), stacking.end(), previous);
        if (above + 1 != stacking.end() && above[1] == control)
            continue;
        stacking.erase(std::find(stacking.begin(), stacking.end(), control));
        stacking.insert(std::find(stacking.begin(), stacking.end(), previous) + 1, control);
        SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

HWND FormWindow::createControl(const ControlDescription &control, int index, DWORD keyboardStyle)
{
    const ControlKindRow row = rowOf(control.kind);
    const DWORD style = WS_CHILD | WS_VISIBLE | row.style | keyboardStyle;

    const Scaling scaling(scale_);
    const ScaledEdges edges = scaling.edges(control.bounds);
    RECT place{edges.left, edges.top, edges.right, edges.bottom};
    const int lineHeight = control.lineHeight > 0 ? scaling.length(control.lineHeight) : 0;
    // A drop-down list's window is as high as its field and its drop-down part.
    if (control.kind == ControlKind::TComboBox) {
        const int lines = control.dropDownCount > 0 ? control.dropDownCount : 8;
        place.bottom += lines * (lineHeight > 0 ? lineHeight : 16) + 2;
    }

    const UINT id = kFirstControlId + static_cast<UINT>(index);
    HWND child =
        CreateWindowExW(row.extendedStyle, row.className, toWide(control.caption).c_str(), style, place.left, place.top,
                        place.right - place.left, place.bottom - place.top, handle_,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!child)
        throw std::runtime_error(std::string("the control could not be created: ") + control.name);

    HFONT font = control.font ? fonts_.emplace_back(createFont(*control.font, scaling)).get() : font_;
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    auto [peer, component] =
        row.create({child, control, font, place.right - place.left, lineHeight, [this] { updateScrollBars(); }});
    if (control.font)
        peer->textColour = colourOf(control.font->colour);
    if (control.colour)
        peer->background = colourOf(*control.colour);
    peer->handCursor = control.cursor == Cursor::crHandPoint;
    AccessibilityAnnotations &annotations = AccessibilityAnnotations::instance();
    if (control.accessibleName)
        accessibleNames_.push_back(std::make_unique<AccessibleName>(child, toWide(control.accessibleName)));
    if (control.accessibleDescription)
        annotations.addDescription(child, toWide(control.accessibleDescription));
    if (control.announcesCaption)
        annotations.addPoliteLiveRegion(child);
    clickTargets_.emplace(id, peer.get());
    controlPeers_.emplace(child, peer.get());
    components_.add(control.name, std::move(component));
    peers_.push_back(std::move(peer));
    return child;
}

OwnedMenu FormWindow::createMenus()
{
    // The Win32 side of the menu walk: a menu is its handle; the window owns
    // the context menus, the menu bar goes to the window as it is created.
    struct MenuBuilder {
        using Menu = HMENU;
        explicit MenuBuilder(FormWindow &owner) : window(owner) {}
        FormWindow &window;
        OwnedMenu menuBar;
        UINT id = kFirstMenuItemId;

        Menu addMenuBar(const MenuDescription &row)
        {
            menuBar.reset(CreateMenu());
            auto peer = std::make_unique<MainMenuPeer>(menuBar.get());
            window.components_.add(row.name, componentOver<TMainMenu>(peer.get()));
            window.menus_.push_back(std::move(peer));
            return menuBar.get();
        }

        Menu addContextMenu(const MenuDescription &row, bool ofClientArea)
        {
            OwnedMenu handle(CreatePopupMenu());
            auto peer = std::make_unique<PopupMenuPeer>(handle.get());
            window.components_.add(row.name, componentOver<TPopupMenu>(peer.get()));
            if (ofClientArea)
                window.contextMenu_ = peer.get();
            window.menus_.push_back(std::move(peer));
            return window.contextMenus_.emplace_back(std::move(handle)).get();
        }

        Menu addSubmenu(Menu parent, const MenuDescription &row)
        {
            HMENU submenu = CreatePopupMenu();
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu), captionOf(row).c_str());
            addItem(std::make_unique<MenuItemPeer>(), row);
            return submenu;
        }

        void addCommand(Menu parent, const MenuDescription &row)
        {
            auto item = std::make_unique<MenuItemPeer>();
            AppendMenuW(parent, MF_STRING, id, captionOf(row).c_str());
            window.clickTargets_.emplace(id++, item.get());
            addItem(std::move(item), row);
        }

        static std::wstring captionOf(const MenuDescription &row) { return toWide(row.caption ? row.caption : ""); }

        void addItem(std::unique_ptr<MenuItemPeer> item, const MenuDescription &row)
        {
            window.components_.add(row.name, componentOver<TMenuItem>(item.get()));
            window.peers_.push_back(std::move(item));
        }
    };
    MenuBuilder builder(*this);
    walkMenus(description_, builder);
    return std::move(builder.menuBar);
}

}  // namespace forms
