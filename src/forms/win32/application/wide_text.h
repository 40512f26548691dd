#pragma once

#include <string>
#include <string_view>
#include <windows.h>

namespace forms {

// The layer's texts cross as UTF-8; Windows' wide functions take UTF-16.
std::wstring toWide(std::string_view text);
std::string toUtf8(std::wstring_view text);

// A window's whole text, however long.
std::wstring windowText(HWND window);

}  // namespace forms
