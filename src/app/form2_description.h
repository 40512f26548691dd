#pragma once

// The About window's stored description.

#include "form_description.h"

namespace unit2 {

using forms::ControlDescription;

inline constexpr forms::FormDescription kForm2{
    "О программе", {456, 325, 280, 320}, {"MS Sans Serif", 11}};

// In the stored order, which is also the stacking order.
inline constexpr ControlDescription kLabel1{
    "Label1", {0, 0, 261, 57}, "Программа \"Вычислон\" Создатель: Тармелин"};
inline constexpr ControlDescription kImage1{"Image1", {8, 56, 240, 180}};
inline constexpr ControlDescription kBitBtn1{"BitBtn1", {88, 248, 75, 25}, "BitBtn1", 0};

inline constexpr forms::FontDescription kLabel1Font{"MS Sans Serif", 16};
inline constexpr const char *kAboutPicture = ":/pictures/about.bmp";
inline constexpr const char *kButtonGlyph = ":/pictures/glyph.bmp";
inline constexpr int kGlyphImages = 2;

}  // namespace unit2
