// A hook on window creation for the whole Wine session, as a program that
// polices the desktop may install: it refuses to create any window captioned
// "О программе", so that the program under test fails while it creates its
// windows. start_program.exe loads it and installs refuseTheAboutWindow;
// the system loads it into every program that creates a window meanwhile.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK refuseTheAboutWindow(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW *created = reinterpret_cast<CBT_CREATEWNDW *>(lParam)->lpcs;
        // The name may also be an atom or a resource number.
        if (!IS_INTRESOURCE(created->lpszName) && lstrcmpW(created->lpszName, L"О программе") == 0)
            return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
