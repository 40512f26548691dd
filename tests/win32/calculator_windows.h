#pragma once

// What the tests of the calculator's windows under Wine share: the fixture
// that creates both windows and shows the main one, and the ways of driving
// them with real window messages: typing as WM_CHAR, clicks as BM_CLICK,
// menu commands as WM_COMMAND with the ids read back from the menus
// themselves. The program file is named MYTOOL.exe, so the error box's
// caption is "Mytool".

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include <windows.h>

#include "create_forms.h"
#include "layer_peers.h"
#include "application/message_loop.h"
#include "forms/t_application.h"
#include "unit1.h"
#include "unit2.h"

// Whether the process is DPI-aware, as the program's manifest declares it,
// before any window or measure.
extern const bool dpiAware;

template <class Component>
HWND handleOf(Component *component)
{
    return component->peer()->handle();
}

HWND form1();
void type(HWND control, const std::wstring &text);
void click(HWND button);
std::wstring textOf(HWND window);
bool checked(HWND button);
// Handles what is queued, without waiting.
void pumpMessages();
// Handles messages as they come until `done` holds or 5 s have passed;
// whether it held.
bool pumpMessagesUntil(const std::function<bool()> &done);
bool quitIsQueued();

// A menu item's command as the menu itself sends it.
void chooseMenuItem(HMENU menu, int position);
HMENU fileMenu();
HMENU helpMenu();
HMENU contextMenu();

// Replaces an operand field's text, as pasting over it does.
void enterOperands(const std::wstring &first, const std::wstring &second);

std::vector<std::wstring> listLines(HWND list);
bool hasStyle(HWND window, LONG style);
// Gives a window a new outer size, keeping its place.
void resizeWindow(HWND window, int width, int height);
// Where a control stands in its window's client area, unscrolled.
RECT placeInForm(HWND control);

struct SeenErrorBox {
    std::wstring caption;
    std::wstring text;
    std::wstring button;
    RECT place{};
    bool mainWindowEnabled = true;
    bool textShown = false;  // every line visible, or a scroll bar to reach it
    int buttons = 0;
    bool stopIcon = false;
    bool seen = false;
};

// The full path of the file `name` in the folder of this test program.
std::wstring besideThisProgram(const wchar_t *name);

// Runs `command`, reads the error box it shows and presses its OK button.
SeenErrorBox errorBoxOf(const std::function<void()> &command);

// Sets the decimal symbol of the user's regional settings and announces the
// change as the system does; the symbol that was there comes back at the
// end, whatever the test found.
class DecimalSymbolSetting {
public:
    DecimalSymbolSetting();
    ~DecimalSymbolSetting();
    DecimalSymbolSetting(const DecimalSymbolSetting &) = delete;
    DecimalSymbolSetting &operator=(const DecimalSymbolSetting &) = delete;

    // False when the settings refuse the symbol.
    bool set(const wchar_t *symbol);

private:
    wchar_t saved_[8] = {};
};

class CalculatorWindows : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    int argc_ = 0;
    forms::TApplication application_{argc_, nullptr, calculatorStartupDuties()};
};
