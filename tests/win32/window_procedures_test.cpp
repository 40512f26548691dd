// The window procedures of the Win32 side: each window's object hears its
// window's messages from the creation on, and a failure in a procedure goes
// to the error display instead of crossing the system's code.

#include "calculator_windows.h"

namespace {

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

}  // namespace
