#pragma once

// A window class binds its members by name to the components its description
// creates. The name is checked against that description when the window class
// compiles: a name the description lacks, or one of another class, fails the
// build instead of the window's creation.

#include <string_view>

#include "components.h"
#include "form_description.h"

namespace forms {

// Where each component class comes from in a description: a control row of
// its kind, or a menu row of the kinds the backends make it from.
template <class Component>
struct DescribedAs;

template <ControlKind Kind>
struct ControlRow {
    static constexpr bool in(const FormDescription &description, std::string_view name)
    {
        for (const ControlDescription &row : description.controls)
            if (row.name == name)
                return row.kind == Kind;
        return false;
    }
};

template <> struct DescribedAs<TLabel> : ControlRow<ControlKind::TLabel> {};
template <> struct DescribedAs<TEdit> : ControlRow<ControlKind::TEdit> {};
template <> struct DescribedAs<TButton> : ControlRow<ControlKind::TButton> {};
template <> struct DescribedAs<TRadioButton> : ControlRow<ControlKind::TRadioButton> {};
template <> struct DescribedAs<TCheckBox> : ControlRow<ControlKind::TCheckBox> {};
template <> struct DescribedAs<TListBox> : ControlRow<ControlKind::TListBox> {};
template <> struct DescribedAs<TComboBox> : ControlRow<ControlKind::TComboBox> {};
template <> struct DescribedAs<TImage> : ControlRow<ControlKind::TImage> {};
template <> struct DescribedAs<TBitBtn> : ControlRow<ControlKind::TBitBtn> {};

template <MenuRowKind... Kinds>
struct MenuRow {
    static constexpr bool in(const FormDescription &description, std::string_view name)
    {
        for (const MenuDescription &row : description.menus)
            if (row.name == name)
                return ((menuRowKind(description, row) == Kinds) || ...);
        return false;
    }
};

template <> struct DescribedAs<TMainMenu> : MenuRow<MenuRowKind::menuBar> {};
template <> struct DescribedAs<TPopupMenu> : MenuRow<MenuRowKind::contextMenu> {};
template <> struct DescribedAs<TMenuItem> : MenuRow<MenuRowKind::submenu, MenuRowKind::command> {};

// The name of a component of class Component in a window's description, made
// only where the compiler can check it (consteval).
template <class Component>
class ComponentName {
public:
    consteval ComponentName(const FormDescription &description, const char *name) : name_(name)
    {
        if (!DescribedAs<Component>::in(description, name))
            throw "the window's description has no component of this name and class";
    }

    const char *text() const { return name_; }

private:
    const char *name_;
};

}  // namespace forms
