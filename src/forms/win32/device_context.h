#pragma once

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

// A memory device context like `context`, to draw a bitmap from.
class CompatibleContext {
public:
    explicit CompatibleContext(HDC context) : context_(CreateCompatibleDC(context)) {}
    ~CompatibleContext() { DeleteDC(context_); }
    CompatibleContext(const CompatibleContext &) = delete;
    CompatibleContext &operator=(const CompatibleContext &) = delete;
    HDC get() const { return context_; }

private:
    HDC context_;
};

// The screen's device context, for measuring.
class ScreenContext {
public:
    ScreenContext() : context_(GetDC(nullptr)) {}
    ~ScreenContext() { ReleaseDC(nullptr, context_); }
    ScreenContext(const ScreenContext &) = delete;
    ScreenContext &operator=(const ScreenContext &) = delete;
    HDC get() const { return context_; }

private:
    HDC context_;
};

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
