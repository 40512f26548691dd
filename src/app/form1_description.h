#pragma once

// The main window's stored description: every place, size, caption, font,
// tab stop and menu item of Form1.

#include "form_description.h"

namespace unit1 {

using forms::ControlDescription;

// The author's site: one constant feeds both the link's caption and the
// request to open it.
inline constexpr const char *kAuthorAddress = "www.example.com";

inline constexpr forms::FormDescription kForm1{
    "Вычислон", {254, 118, 500, 292}, {"MS Sans Serif", 11}};

// In the stored order, which is also the order of creation.
inline constexpr ControlDescription kLabel1{"Label1", {16, 8, 61, 13}, "Результат ="};
inline constexpr ControlDescription kLabel2{"Label2", {280, 208, 196, 23}, kAuthorAddress};
inline constexpr ControlDescription kEdit1{"Edit1", {16, 24, 121, 21}, "", 0, "Первое число"};
inline constexpr ControlDescription kEdit2{"Edit2", {16, 48, 121, 21}, "", 1, "Второе число"};
inline constexpr ControlDescription kButton1{"Button1", {16, 72, 75, 25}, "Посчитать", 2};
inline constexpr ControlDescription kRadioButton1{"RadioButton1", {144, 24, 113, 17}, "Сложить", 3};
inline constexpr ControlDescription kRadioButton2{"RadioButton2", {144, 40, 113, 17}, "Вычесть", 4};
inline constexpr ControlDescription kRadioButton3{"RadioButton3", {144, 56, 113, 17}, "Умножить", 5};
inline constexpr ControlDescription kRadioButton4{"RadioButton4", {144, 72, 113, 17}, "Разделить", 6};
inline constexpr ControlDescription kCheckBox1{"CheckBox1", {16, 208, 121, 17}, "Вести лог", 7};
inline constexpr ControlDescription kListBox1{"ListBox1", {16, 104, 121, 97}, "", 8, "Лог"};
inline constexpr ControlDescription kComboBox1{"ComboBox1", {272, 16, 121, 21}, "", 9, nullptr, "Операция"};
inline constexpr ControlDescription kButton2{"Button2", {400, 16, 75, 19}, "Посчитать", 10};

inline constexpr forms::FontDescription kLabel2Font{"Tahoma", 19, true, 0x0000FF};
inline constexpr const char *kComboBox1Items[] = {"Сложить", "Вычесть", "Умножить", "Разделить"};
inline constexpr int kLineHeight = 13;  // of the log and of the drop-down list

inline constexpr forms::MenuItemDescription kN1{"N1", "Файл"};
inline constexpr forms::MenuItemDescription kN2{"N2", "Посчитать"};
inline constexpr forms::MenuItemDescription kN3{"N3", "Выход"};
inline constexpr forms::MenuItemDescription kN4{"N4", "Помощь"};
inline constexpr forms::MenuItemDescription kN5{"N5", "О программе"};
inline constexpr forms::MenuItemDescription kN6{"N6", "Посчитать"};
inline constexpr forms::MenuItemDescription kN7{"N7", "Выход"};

}  // namespace unit1
