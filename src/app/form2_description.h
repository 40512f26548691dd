/*
 * Describes the About window as constant data; TForm2 passes kForm2 to its base class and binds
 * the three controls by the names stored here.
 */
#pragma once

// The About window's stored description.

#include "forms/form_description.h"

namespace unit2 {

using forms::ControlKind;

// Label1's entry points to this font, so it has to come before kControls.
inline constexpr forms::FontDescription kLabel1Font{"MS Sans Serif", 16};

// In the stored order, which is also the stacking order.
inline constexpr forms::ControlDescription kControls[] = {
    {.name = "Label1", .kind = ControlKind::TLabel, .bounds = {0, 0, 261, 57},
     .caption = "Программа \"Вычислон\" Создатель: Тармелин", .font = &kLabel1Font,
     .colour = forms::Colour::clWindow, .wordWrap = true},
    {.name = "Image1", .kind = ControlKind::TImage, .bounds = {8, 56, 240, 180}, .picture = "pictures/about.bmp"},
    {.name = "BitBtn1", .kind = ControlKind::TBitBtn, .bounds = {88, 248, 75, 25}, .caption = "BitBtn1",
     .tabOrder = 0, .picture = "pictures/glyph.bmp", .glyphCount = 2},
};

// Sets no menus and no radio group name, as this window has neither.
inline constexpr forms::FormDescription kForm2{
    .caption = "О программе",
    .outer = {456, 325, 280, 320},
    .font = {"MS Sans Serif", 11},
    .controls = kControls,
};

}  // namespace unit2
