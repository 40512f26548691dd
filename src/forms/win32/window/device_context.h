#pragma once

#include <memory>
#include <type_traits>
#include <windows.h>

namespace forms {

// Chooses a GDI object into a device context for the guard's life, and the
// one it replaced back after, as the context must have when it is released.
class SelectedObject {
public:
    SelectedObject(HDC context, HGDIOBJ object) : context_(context), replaced_(SelectObject(context, object)) {}
    ~SelectedObject() { SelectObject(context_, replaced_); }
    SelectedObject(const SelectedObject &) = delete;
    SelectedObject &operator=(const SelectedObject &) = delete;

private:
    HDC context_;
    HGDIOBJ replaced_;
};

// Device contexts the program asked for, each given back its own way: a
// memory one made like another (CreateCompatibleDC), to draw a bitmap from,
// and the screen's (GetDC(nullptr)), for measuring.
struct CompatibleContextDeleter {
    void operator()(HDC context) const { DeleteDC(context); }
};
using CompatibleContext = std::unique_ptr<std::remove_pointer_t<HDC>, CompatibleContextDeleter>;
struct ScreenContextRelease {
    void operator()(HDC context) const { ReleaseDC(nullptr, context); }
};
using ScreenContext = std::unique_ptr<std::remove_pointer_t<HDC>, ScreenContextRelease>;

// A window's painting, from BeginPaint to EndPaint: the part painted is
// validated even when the painting fails.
class PaintContext {
public:
    explicit PaintContext(HWND window) : window_(window), context_(BeginPaint(window, &painting_)) {}
    ~PaintContext() { EndPaint(window_, &painting_); }
    PaintContext(const PaintContext &) = delete;
    PaintContext &operator=(const PaintContext &) = delete;
    HDC get() const { return context_; }
    const RECT &area() const { return painting_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT painting_{};
    HDC context_;
};

}  // namespace forms
