// The yardstick for the Windows program's start: the least a Win32 program
// does to show the calculator's main window. The same 13 standard controls in
// the same places, its main menu and context menu, the same three fonts
// (scaled by the screen's pixels per inch) and a hidden second window with
// the About window's size; no C run time, no resources, no manifest, so that
// it imports USER32, GDI32 and KERNEL32 alone.
#include <initializer_list>
#include <windows.h>

namespace {

// Builds both windows by plain Win32 calls and runs their message loop until the main one is
// closed. minimalStart calls run and ends the process with its result. In run the fonts come
// before the controls that are sent them, and the main window before the About window that it
// owns; windowProcedure, shared by both, tells them apart by that ownership. After the loop the
// windows go before the fonts, which their controls use to the end.
constexpr int kStoredPixelsPerInch = 96;

// The negative height asks for the height of the characters without the internal leading. MulDiv
// rounds to the nearest: 11 pixels at 120 per inch are 13.75, so -14 is passed.
HFONT fontOf(const wchar_t *family, int pixelHeight, int weight, BYTE charset, int pixelsPerInch)
{
    return CreateFontW(-MulDiv(pixelHeight, pixelsPerInch, kStoredPixelsPerInch), 0, 0, 0, weight, FALSE, FALSE,
                       FALSE, charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, family);
}

// The control does not take over the font: the caller keeps it alive as long as the control and
// deletes it afterwards.
HWND child(HWND parent, const wchar_t *className, const wchar_t *text, DWORD style, DWORD extendedStyle, int left,
           int top, int width, int height, HFONT font)
{
    HWND control = CreateWindowExW(extendedStyle, className, text, WS_CHILD | WS_VISIBLE | style, left, top, width,
                                   height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only the window without an owner ends the loop, and it is not destroyed here but by run. An
    // owned window falls through to DefWindowProcW, which destroys it on WM_CLOSE.
    if (message == WM_CLOSE && GetWindow(window, GW_OWNER) == nullptr) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The bar takes the two submenus with it when its window is destroyed. The context menu is
// attached to nothing, so the caller gets it through the reference and has to destroy it.
HMENU menus(HMENU &contextMenu)
{
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, 1, L"Посчитать");
    AppendMenuW(file, MF_STRING, 2, L"Выход");
    HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, 3, L"О программе");
    AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(file), L"Файл");
    AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(help), L"Помощь");
    contextMenu = CreatePopupMenu();
    AppendMenuW(contextMenu, MF_STRING, 4, L"Посчитать");
    AppendMenuW(contextMenu, MF_STRING, 5, L"Выход");
    return bar;
}

void addControls(HWND window, HFONT font, HFONT linkFont)
{
    child(window, L"STATIC", L"Результат =", 0, 0, 16, 8, 61, 13, font);
    child(window, L"STATIC", L"www.example.com", SS_NOTIFY, 0, 280, 208, 196, 23, linkFont);
    child(window, L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 16, 24, 121, 21, font);
    child(window, L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 16, 48, 121, 21, font);
    child(window, L"BUTTON", L"Посчитать", BS_PUSHBUTTON | WS_TABSTOP, 0, 16, 72, 75, 25, font);
    // WS_GROUP here and on the check box below bounds the radio group: a click clears only the
    // buttons between the two, so the four must stay next to each other in creation order, which
    // is also the tab order.
    HWND first = child(window, L"BUTTON", L"Сложить", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, 144, 24, 113,
                       17, font);
    SendMessageW(first, BM_SETCHECK, BST_CHECKED, 0);
    child(window, L"BUTTON", L"Вычесть", BS_AUTORADIOBUTTON, 0, 144, 40, 113, 17, font);
    child(window, L"BUTTON", L"Умножить", BS_AUTORADIOBUTTON, 0, 144, 56, 113, 17, font);
    child(window, L"BUTTON", L"Разделить", BS_AUTORADIOBUTTON, 0, 144, 72, 113, 17, font);
    child(window, L"BUTTON", L"Вести лог", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 0, 16, 208, 121, 17, font);
    // Without LBS_NOINTEGRALHEIGHT the list box would shrink from 97 pixels to a whole number of
    // rows.
    child(window, L"LISTBOX", L"", WS_VSCROLL | LBS_NOINTEGRALHEIGHT | WS_TABSTOP, WS_EX_CLIENTEDGE, 16, 104, 121,
          97, font);
    // A drop-down combo box takes its height with the list open: 21 + 8 * 16 + 2 = 151 pixels,
    // while the closed field sets its own height by the font.
    HWND operations = child(window, L"COMBOBOX", L"", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0,
                            272, 16, 121, 21 + 8 * 16 + 2, font);
    for (const wchar_t *operation : {L"Сложить", L"Вычесть", L"Умножить", L"Разделить"})
        SendMessageW(operations, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(operation));
    SendMessageW(operations, CB_SETCURSEL, 0, 0);
    child(window, L"BUTTON", L"Посчитать", BS_PUSHBUTTON | WS_TABSTOP, 0, 400, 16, 75, 19, font);
}

int run()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour stands in for a brush as its index plus one, and needs no deletion.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"MinimalWindow";
    windowClass.lpfnWndProc = windowProcedure;
    RegisterClassExW(&windowClass);

    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    HFONT font = fontOf(L"MS Sans Serif", 11, FW_NORMAL, DEFAULT_CHARSET, pixelsPerInch);
    HFONT linkFont = fontOf(L"Tahoma", 19, FW_BOLD, RUSSIAN_CHARSET, pixelsPerInch);
    HFONT aboutFont = fontOf(L"MS Sans Serif", 16, FW_NORMAL, DEFAULT_CHARSET, pixelsPerInch);

    HMENU contextMenu = nullptr;
    HWND main = CreateWindowExW(0, windowClass.lpszClassName, L"Вычислон", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                254, 118, 500, 292, nullptr, menus(contextMenu), instance, nullptr);
    addControls(main, font, linkFont);
    // Created without WS_VISIBLE and never shown, so it stays hidden.
    HWND about = CreateWindowExW(0, windowClass.lpszClassName, L"О программе", WS_OVERLAPPEDWINDOW, 456, 325, 280,
                                 320, main, nullptr, instance, nullptr);
    child(about, L"STATIC", L"Программа \"Вычислон\" Создатель: Тармелин", SS_CENTER, 0, 0, 0, 261, 57, aboutFont);
    child(about, L"BUTTON", L"BitBtn1", BS_PUSHBUTTON | WS_TABSTOP, 0, 88, 248, 75, 25, font);

    ShowWindow(main, SW_SHOW);
    MSG message;
    // The comparison with 0 also ends the loop on -1, which GetMessageW returns on an error.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Gives Tab and the arrow keys their dialog meaning. It wants the top-level window, not
        // the control that has the message, and a message it has handled must not be dispatched
        // again.
        if (!IsDialogMessageW(GetAncestor(message.hwnd, GA_ROOT), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    DestroyMenu(contextMenu);
    // Before its owner, whose destruction would take this window along and leave the handle stale.
    DestroyWindow(about);
    DestroyWindow(main);
    for (HFONT each : {font, linkFont, aboutFont})
        DeleteObject(each);
    return static_cast<int>(message.wParam);
}

}  // namespace

// The entry point itself, with no C run time before it.
extern "C" void __stdcall minimalStart()
{
    ExitProcess(static_cast<UINT>(run()));
}
