// The window procedures of the Win32 side: each window's object hears its
// window's messages from the creation on, and a failure in a procedure goes
// to the error display instead of crossing the system's code.

#include <stdexcept>

#include "calculator_windows.h"
#include "window/window_procedure.h"

namespace {

constexpr UINT kFailMessage = WM_APP + 100;

// A window object whose handler fails at one message of its own.
struct FailingWindow {
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == kFailMessage)
            throw std::runtime_error("Нет памяти");
        return DefWindowProcW(window, message, wParam, lParam);
    }
};

const wchar_t *failingWindowClass()
{
    static const wchar_t *const name = [] {
        const WNDCLASSEXW windowClass = forms::attachedWindowClass<FailingWindow>(L"VychislonFailingWindow");
        RegisterClassExW(&windowClass);
        return windowClass.lpszClassName;
    }();
    return name;
}

// A procedure put on a window after CreateWindowExW, over a class whose own
// is the default one, misses every message sent during the creation.
TEST_F(CalculatorWindows, EachFormWindowHearsItsMessagesThroughItsClassProcedure)
{
    for (HWND form : {form1(), Form2->peer()->handle()}) {
        const auto classProcedure = GetClassLongPtrW(form, GCLP_WNDPROC);
        EXPECT_NE(classProcedure, reinterpret_cast<LONG_PTR>(DefWindowProcW));
        EXPECT_EQ(GetWindowLongPtrW(form, GWLP_WNDPROC), classProcedure);
    }
}

// The procedure answers the failed message as handled, the error box shows
// the failure, and the window goes on hearing its messages.
TEST_F(CalculatorWindows, AFailureInAWindowProcedureGoesToTheErrorBox)
{
    FailingWindow object;
    HWND window = CreateWindowExW(0, failingWindowClass(), L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), &object);
    ASSERT_NE(window, nullptr);
    LRESULT answer = -1;
    const SeenErrorBox seen = errorBoxOf([&] { answer = SendMessageW(window, kFailMessage, 0, 0); });
    EXPECT_TRUE(seen.seen);
    EXPECT_EQ(seen.caption, L"Mytool");
    EXPECT_EQ(seen.text, L"Нет памяти.");
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(SetWindowTextW(window, L"дальше"));
    EXPECT_EQ(textOf(window), L"дальше");
    DestroyWindow(window);
}

// A subclass's or a dialog's procedure answers what its caller takes for
// "not handled".
TEST_F(CalculatorWindows, AFailedProcedureAnswersItsOwnFailedValue)
{
    INT_PTR answer = -1;
    const SeenErrorBox seen = errorBoxOf([&] {
        const auto failing = []() -> INT_PTR { throw std::length_error("Слишком длинно"); };
        answer = forms::catchingFailures(failing, FALSE);
    });
    EXPECT_TRUE(seen.seen);
    EXPECT_EQ(seen.text, L"Слишком длинно.");
    EXPECT_EQ(answer, FALSE);
}

}  // namespace
