/*
 * Holds the main window as constant data, gathered in kForm1. TForm1 passes kForm1 to its base
 * class and then binds each control and menu item by the name given here, so renaming an entry
 * also means changing the matching string in TForm1's constructor. The click handlers rely on what
 * the radio buttons and list entries stand for, so captions and order must agree with them.
 */
#pragma once

// The main window's stored description: every place, size, caption, font,
// tab stop and menu item of Form1.

#include "forms/form_description.h"

namespace unit1 {

using forms::ControlKind;
using forms::MenuDescription;

// The author's site: one constant feeds both the link's caption and the
// request to open it.
inline constexpr const char *kAuthorAddress = "www.example.com";

// Label2's entry keeps this font's address in a constexpr table, so the font needs static storage
// and must be declared before kControls.
inline constexpr forms::FontDescription kLabel2Font{"Tahoma", 19, true, forms::Colour::clBlue,
                                                    forms::kRussianCharset};
// The position is the meaning: Button2Click compares ComboBox1's item index with 0 to 3 for add,
// subtract, multiply and divide. Choosing "Умножить" gives index 2 and so Multiply; reordering the
// texts alone would run the wrong operation.
inline constexpr const char *kOperations[] = {"Сложить", "Вычесть", "Умножить", "Разделить"};

// In the stored order, which is also the order of creation.
inline constexpr forms::ControlDescription kControls[] = {
    {.name = "Label1", .kind = ControlKind::TLabel, .bounds = {16, 8, 61, 13}, .caption = "Результат =",
     .announcesCaption = true},
    {.name = "Label2", .kind = ControlKind::TLabel, .bounds = {280, 208, 196, 23}, .caption = kAuthorAddress,
     .font = &kLabel2Font, .cursor = forms::Cursor::crHandPoint},
    {.name = "Edit1", .kind = ControlKind::TEdit, .bounds = {16, 24, 121, 21}, .tabOrder = 0,
     .accessibleName = "Первое число"},
    {.name = "Edit2", .kind = ControlKind::TEdit, .bounds = {16, 48, 121, 21}, .tabOrder = 1,
     .accessibleName = "Второе число"},
    {.name = "Button1", .kind = ControlKind::TButton, .bounds = {16, 72, 75, 25}, .caption = "Посчитать",
     .tabOrder = 2, .accessibleDescription = "Посчитать действие, выбранное переключателем"},
    {.name = "RadioButton1", .kind = ControlKind::TRadioButton, .bounds = {144, 24, 113, 17},
     .caption = "Сложить", .tabOrder = 3, .checked = true},
    {.name = "RadioButton2", .kind = ControlKind::TRadioButton, .bounds = {144, 40, 113, 17},
     .caption = "Вычесть", .tabOrder = 4},
    {.name = "RadioButton3", .kind = ControlKind::TRadioButton, .bounds = {144, 56, 113, 17},
     .caption = "Умножить", .tabOrder = 5},
    {.name = "RadioButton4", .kind = ControlKind::TRadioButton, .bounds = {144, 72, 113, 17},
     .caption = "Разделить", .tabOrder = 6},
    {.name = "CheckBox1", .kind = ControlKind::TCheckBox, .bounds = {16, 208, 121, 17}, .caption = "Вести лог",
     .tabOrder = 7},
    {.name = "ListBox1", .kind = ControlKind::TListBox, .bounds = {16, 104, 121, 97}, .tabOrder = 8,
     .lineHeight = 13, .accessibleName = "Лог"},
    {.name = "ComboBox1", .kind = ControlKind::TComboBox, .bounds = {272, 16, 121, 21}, .tabOrder = 9,
     .lineHeight = 13, .items = kOperations, .itemIndex = 0, .dropDownCount = 8,
     .accessibleDescription = "Операция"},
    {.name = "Button2", .kind = ControlKind::TButton, .bounds = {400, 16, 75, 19}, .caption = "Посчитать",
     .tabOrder = 10, .accessibleDescription = "Посчитать действие, выбранное в списке"},
};

// The third string names the parent entry, and the two menus themselves have none: N5 sits under
// N4, which sits under MainMenu1. N2 and N6 share Button1Click, so both calculate by the radio
// buttons, not by the list.
inline constexpr MenuDescription kMenus[] = {
    {"MainMenu1"},
    {"N1", "Файл", "MainMenu1"},
    {"N2", "Посчитать", "N1"},
    {"N3", "Выход", "N1"},
    {"N4", "Помощь", "MainMenu1"},
    {"N5", "О программе", "N4"},
    {"PopupMenu1"},
    {"N6", "Посчитать", "PopupMenu1"},
    {"N7", "Выход", "PopupMenu1"},
};

// The mainMenu and popupMenu strings must match the names of the two parentless entries in kMenus.
inline constexpr forms::FormDescription kForm1{
    .caption = "Вычислон",
    .outer = {254, 118, 500, 292},
    .font = {"MS Sans Serif", 11},
    .controls = kControls,
    .menus = kMenus,
    .mainMenu = "MainMenu1",
    .popupMenu = "PopupMenu1",
    .radioGroupName = "Действие",
};

}  // namespace unit1
