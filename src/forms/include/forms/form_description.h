#pragma once

// The stored description of a window: its settings, one row per control and
// one per menu, as constant data that TForm builds the window from. Places
// and sizes are pixels for a screen of 96 pixels per inch on which the
// window's font is 13 pixels high; TForm scales them to the screen it is
// created on. Nothing here depends on a toolkit.

#include <optional>
#include <span>
#include <string_view>

namespace forms {

struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

// The colours a description names: the system's window and window-text
// colours, or a fixed one.
enum class Colour {
    clWindowText,
    clWindow,
    clBlue,
};

enum class Cursor {
    crDefault,
    crHandPoint,
};

// The character sets a description names, by their values in the Windows
// font tables (the GDI names are macros there, so they are not spelled out
// as enumerators). Qt chooses glyphs per script and has no such setting.
inline constexpr unsigned char kDefaultCharset = 1;
inline constexpr unsigned char kRussianCharset = 204;

struct FontDescription {
    const char *family;
    int pixelHeight;
    bool bold = false;
    Colour colour = Colour::clWindowText;
    unsigned char charset = kDefaultCharset;
};

enum class ControlKind {
    TLabel,
    TEdit,
    TButton,
    TRadioButton,
    TCheckBox,
    TListBox,
    TComboBox,
    TImage,
    TBitBtn,
};

struct ControlDescription {
    const char *name;
    ControlKind kind;
    Bounds bounds;  // in the client area, below the menu bar
    const char *caption = "";
    int tabOrder = -1;  // -1: not a tab stop of its own
    // Optional settings, each read only by the kinds it concerns.
    const FontDescription *font = nullptr;  // nullptr: the window's font
    std::optional<Colour> colour = {};      // painted over its whole area; none: transparent
    Cursor cursor = Cursor::crDefault;
    int lineHeight = 0;  // of a list's lines; 0: the toolkit's
    std::span<const char *const> items = {};
    int itemIndex = -1;
    bool checked = false;
    int dropDownCount = 0;  // lines the drop-down part shows; 0: the toolkit's
    bool wordWrap = false;  // breaks at blanks within its stored width, lines centred
    const char *picture = nullptr;  // a resource name
    int glyphCount = 1;             // images side by side in the picture
    const char *accessibleName = nullptr;  // for controls without a caption of their own
    const char *accessibleDescription = nullptr;
    // A label whose every new caption a screen reader reads out wherever the
    // focus is, as a polite announcement: for the outcome of a command.
    bool announcesCaption = false;
};

// A menu (main or context) when it has no parent; else an item of the menu or
// submenu named by parent, and a submenu itself once an item names it.
struct MenuDescription {
    const char *name;
    const char *caption = nullptr;
    const char *parent = nullptr;
};

struct FormDescription {
    const char *caption;
    Bounds outer;  // the frame's place and the outer size, frame and title bar included
    FontDescription font;
    std::span<const ControlDescription> controls = {};  // in the order of creation and stacking
    std::span<const MenuDescription> menus = {};
    const char *mainMenu = nullptr;   // the name of the menu bar's menu
    const char *popupMenu = nullptr;  // the name of the client area's context menu
    // The accessible name of the group that the radio buttons form, all on
    // the client area, without a control of its own.
    const char *radioGroupName = nullptr;
    int pixelsPerInch = 96;
    int textHeight = 13;
};

// What a row of a description's menu table makes: a menu without parent is
// the window's menu bar when the description names it so, else a context
// menu; an item is a submenu once another row names it as its parent, else a
// command. Known as the description compiles, so that the window classes'
// binds are checked against it too.
enum class MenuRowKind {
    menuBar,
    contextMenu,
    submenu,
    command,
};

constexpr MenuRowKind menuRowKind(const FormDescription &description, const MenuDescription &row)
{
    const auto names = [](const char *reference, std::string_view name) { return reference && reference == name; };
    if (!row.parent)
        return names(description.mainMenu, row.name) ? MenuRowKind::menuBar : MenuRowKind::contextMenu;
    for (const MenuDescription &item : description.menus)
        if (names(item.parent, row.name))
            return MenuRowKind::submenu;
    return MenuRowKind::command;
}

}  // namespace forms
