#pragma once

#include <memory>
#include <type_traits>
#include <windows.h>

namespace forms {

// Owns a GDI object that the program made (a font, a bitmap, a brush) and
// deletes it when it goes; a device context must no longer have it chosen.
struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
template <class Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;
using OwnedFont = GdiObject<HFONT>;
using OwnedBitmap = GdiObject<HBITMAP>;

// Owns a menu that no window destroys with itself: a context menu, or a menu
// bar until a window takes it (release it then).
struct MenuDeleter {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

}  // namespace forms
