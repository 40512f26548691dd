// Building a form's controls and menus from its description.

#include "accessibility_annotations.h"
#include "forms/components.h"
#include "form_window.h"
#include "menu_tree.h"
#include "scaling.h"
#include "wide_text.h"
#include "window_font.h"

namespace forms {

namespace {

constexpr UINT kFirstControlId = 100;  // above IDOK and IDCANCEL
constexpr UINT kFirstMenuItemId = 1000;

struct WindowClassAndStyle {
    const wchar_t *className;
    DWORD style;
    DWORD extendedStyle = 0;
};

WindowClassAndStyle classAndStyleOf(const ControlDescription &control)
{
    switch (control.kind) {
    case ControlKind::TLabel:
        return {L"STATIC", SS_NOTIFY | SS_OWNERDRAW};
    case ControlKind::TEdit:
        return {L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::TButton:
        return {L"BUTTON", BS_PUSHBUTTON};
    case ControlKind::TRadioButton:
        return {L"BUTTON", BS_AUTORADIOBUTTON};
    case ControlKind::TCheckBox:
        return {L"BUTTON", BS_AUTOCHECKBOX};
    case ControlKind::TListBox:
        return {L"LISTBOX", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE};
    case ControlKind::TComboBox:
        return {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL};
    case ControlKind::TImage:
        return {L"STATIC", SS_BITMAP};
    case ControlKind::TBitBtn:
        return {L"BUTTON", BS_OWNERDRAW};
    }
    return {L"STATIC", 0};
}

HBITMAP loadPicture(const char *resource)
{
    if (!resource)
        return nullptr;
    return static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), toWide(resource).c_str(), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

template <class Component, class Peer>
std::unique_ptr<TObject> componentOver(Peer *peer)
{
    return std::make_unique<Component>(peer);
}

}  // namespace

void FormWindow::addComponent(const char *name, std::unique_ptr<TObject> component)
{
    componentsByName_.emplace(name, component.get());
    components_.push_back(std::move(component));
}

void FormWindow::createControl(const ControlDescription &control, int index, bool &inRadioGroup)
{
    const bool radio = control.kind == ControlKind::TRadioButton;
    const auto [className, kindStyle, extendedStyle] = classAndStyleOf(control);
    DWORD style = WS_CHILD | WS_VISIBLE | kindStyle;
    // A group begins at every control but a radio button that follows one:
    // the arrow keys stay within the radio buttons, and Tab reaches them only
    // at the checked one.
    if (!(radio && inRadioGroup))
        style |= WS_GROUP;
    inRadioGroup = radio;
    if (control.tabOrder >= 0 && (!radio || control.checked))
        style |= WS_TABSTOP;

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
    HWND child = CreateWindowExW(extendedStyle, className, toWide(control.caption).c_str(), style, place.left,
                                 place.top, place.right - place.left, place.bottom - place.top, handle_,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr),
                                 nullptr);
    if (!child)
        throw std::runtime_error(std::string("the control could not be created: ") + control.name);

    HFONT font = font_;
    if (control.font) {
        font = createFont(*control.font, scaling);
        ownedObjects_.push_back(font);
    }
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    std::unique_ptr<ControlPeer> peer;
    std::unique_ptr<TObject> component;
    switch (control.kind) {
    case ControlKind::TLabel: {
        auto label = std::make_unique<LabelWidget>(child, font, control.wordWrap ? place.right - place.left : 0);
        label->setText(toWide(control.caption).c_str());
        label->resized = [this] { updateScrollBars(); };
        label->announcesText = control.announcesCaption;
        component = componentOver<TLabel>(label.get());
        peer = std::move(label);
        break;
    }
    case ControlKind::TEdit: {
        SendMessageW(child, EM_SETLIMITTEXT, 0, 0);  // no limit of its own
        auto edit = std::make_unique<EditWidget>(child);
        component = componentOver<TEdit>(edit.get());
        peer = std::move(edit);
        break;
    }
    case ControlKind::TButton: {
        auto button = std::make_unique<ButtonWidget>(child);
        component = componentOver<TButton>(button.get());
        peer = std::move(button);
        break;
    }
    case ControlKind::TRadioButton: {
        SendMessageW(child, BM_SETCHECK, control.checked ? BST_CHECKED : BST_UNCHECKED, 0);
        auto button = std::make_unique<RadioButtonWidget>(child);
        component = componentOver<TRadioButton>(button.get());
        peer = std::move(button);
        break;
    }
    case ControlKind::TCheckBox: {
        SendMessageW(child, BM_SETCHECK, control.checked ? BST_CHECKED : BST_UNCHECKED, 0);
        auto box = std::make_unique<CheckBoxWidget>(child);
        component = componentOver<TCheckBox>(box.get());
        peer = std::move(box);
        break;
    }
    case ControlKind::TListBox: {
        if (lineHeight > 0)
            SendMessageW(child, LB_SETITEMHEIGHT, 0, lineHeight);
        auto list = std::make_unique<ListBoxWidget>(child);
        component = componentOver<TListBox>(list.get());
        peer = std::move(list);
        break;
    }
    case ControlKind::TComboBox: {
        for (const char *item : control.items)
            SendMessageW(child, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(item).c_str()));
        if (lineHeight > 0)
            SendMessageW(child, CB_SETITEMHEIGHT, 0, lineHeight);
        SendMessageW(child, CB_SETCURSEL, static_cast<WPARAM>(control.itemIndex), 0);
        auto combo = std::make_unique<ComboBoxWidget>(child);
        component = componentOver<TComboBox>(combo.get());
        peer = std::move(combo);
        break;
    }
    case ControlKind::TImage: {
        // The control takes the picture's size.
        if (HBITMAP picture = loadPicture(control.picture)) {
            ownedObjects_.push_back(picture);
            SendMessageW(child, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
        }
        auto image = std::make_unique<ImageWidget>(child);
        component = componentOver<TImage>(image.get());
        peer = std::move(image);
        break;
    }
    case ControlKind::TBitBtn: {
        auto button = std::make_unique<BitBtnWidget>(child, loadPicture(control.picture), control.glyphCount);
        component = componentOver<TBitBtn>(button.get());
        peer = std::move(button);
        break;
    }
    }
    if (control.font)
        peer->textColour = colourOf(control.font->colour);
    if (control.colour)
        peer->background = colourOf(*control.colour);
    peer->handCursor = control.cursor == Cursor::crHandPoint;
    AccessibilityAnnotations &annotations = AccessibilityAnnotations::instance();
    if (control.accessibleName)
        annotations.addName(child, toWide(control.accessibleName));
    if (control.accessibleDescription)
        annotations.addDescription(child, toWide(control.accessibleDescription));
    if (control.announcesCaption)
        annotations.addPoliteLiveRegion(child);
    clickTargets_.emplace(id, peer.get());
    controlPeers_.emplace(child, peer.get());
    addComponent(control.name, std::move(component));
    peers_.push_back(std::move(peer));
}

void FormWindow::createMenus()
{
    std::map<std::string, HMENU, std::less<>> menus;
    HMENU menuBar = nullptr;
    UINT id = kFirstMenuItemId;
    for (const MenuDescription &menu : description_.menus) {
        const MenuRowKind kind = menuRowKind(description_, menu);
        if (kind == MenuRowKind::menuBar || kind == MenuRowKind::contextMenu) {
            const bool bar = kind == MenuRowKind::menuBar;
            HMENU handle = bar ? CreateMenu() : CreatePopupMenu();
            menus.emplace(menu.name, handle);
            if (bar) {
                auto peer = std::make_unique<MainMenuBar>(handle);
                addComponent(menu.name, componentOver<TMainMenu>(peer.get()));
                menuBars_.push_back(std::move(peer));
                menuBar = handle;
            } else {
                auto peer = std::make_unique<PopupMenuWidget>(handle);
                addComponent(menu.name, componentOver<TPopupMenu>(peer.get()));
                popupMenus_.push_back(std::move(peer));
                if (isClientAreaMenu(description_, menu))
                    contextMenu_ = handle;
            }
            continue;
        }
        HMENU parent = menus.at(menu.parent);
        const std::wstring caption = toWide(menu.caption ? menu.caption : "");
        auto item = std::make_unique<MenuItemPeer>();
        if (kind == MenuRowKind::submenu) {
            HMENU submenu = CreatePopupMenu();
            menus.emplace(menu.name, submenu);
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
        } else {
            AppendMenuW(parent, MF_STRING, id, caption.c_str());
            clickTargets_.emplace(id++, item.get());
        }
        addComponent(menu.name, componentOver<TMenuItem>(item.get()));
        peers_.push_back(std::move(item));
    }
    // Set once it is complete: the window's frame is laid out once, for the
    // bar as it stays.
    if (menuBar)
        SetMenu(handle_, menuBar);
}

}  // namespace forms
