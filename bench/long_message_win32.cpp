// How long the Windows program's error box takes for a long invalid operand:
// to come up (until the box is painted on the screen), to scroll a page (the
// scroll bar's request, then the paint), and to repaint whole, as when
// another window uncovers it. Run under Wine on a display of its own by
// long_message_win32.sh, one case per process:
//
//   bench_long_message_win32 LENGTH blanks|solid [RUNS]
//
// "solid" operands have no blank, "blanks" ones a blank after every fourth
// character. The box comes up twice per run: from the error display given
// the conversion's failure (the reading of the operand included), and from
// a click on Calculate with the operand in Edit1, which adds what the edit
// field costs; Wine's edit field takes seconds for a text of 100 KB with
// blanks, so that way is taken for solid operands only. Prints one line: the
// medians over RUNS runs (5 unless given), which box it was (the system's or
// the program's own) and its size.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <windows.h>

#include "controls/button_peer.h"
#include "controls/edit_peer.h"
#include "modal_watcher.h"
#include "calculation.h"
#include "create_forms.h"
#include "forms/start_show_command.h"
#include "forms/t_application.h"
#include "unit1.h"
#include "application/wide_text.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kScrollsPerBox = 10;
constexpr int kRepaintsPerBox = 10;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::wstring operandOf(std::size_t length, bool blanks)
{
    const std::wstring pattern = blanks ? L"1234 " : L"abcdefghij";
    std::wstring operand;
    operand.reserve(length + pattern.size());
    while (operand.size() < length)
        operand += pattern;
    operand.resize(length);
    return operand;
}

// Paints now whatever of `window` and its children waits to be painted.
void paintNow(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

struct Measures {
    Clock::time_point clicked;
    bool seen = false;
    bool ownBox = false;
    double appear = 0;
    std::vector<double> scrolls;
    std::vector<double> repaints;
    SIZE size{};
};

Measures *measuring = nullptr;
HHOOK hook = nullptr;

// Runs in the box's own loop, at each message it takes: the first time the
// box is up, it is painted at once and timed, then scrolled and repainted,
// and closed.
LRESULT CALLBACK onMessageTaken(int code, WPARAM wParam, LPARAM lParam)
{
    HWND box = measuring && !measuring->seen ? findMessageBox() : nullptr;
    if (box) {
        Measures &m = *measuring;
        m.seen = true;
        paintNow(box);
        m.appear = millisecondsSince(m.clicked);
        RECT place;
        GetWindowRect(box, &place);
        m.size = {place.right - place.left, place.bottom - place.top};
        HWND text = GetDlgItem(box, 0xFFFF);
        wchar_t textClass[32] = {};
        GetClassNameW(text, textClass, 32);
        m.ownBox = lstrcmpiW(textClass, L"Static") != 0;
        const bool scrolls = (GetWindowLongW(text, GWL_STYLE) & WS_VSCROLL) != 0;
        for (int scroll = 0; scrolls && scroll < kScrollsPerBox; ++scroll) {
            const Clock::time_point start = Clock::now();
            SendMessageW(text, WM_VSCROLL, SB_PAGEDOWN, 0);
            paintNow(text);
            m.scrolls.push_back(millisecondsSince(start));
        }
        for (int repaint = 0; repaint < kRepaintsPerBox; ++repaint) {
            const Clock::time_point start = Clock::now();
            RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
            paintNow(box);
            m.repaints.push_back(millisecondsSince(start));
        }
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 3 || (std::strcmp(argv[2], "blanks") != 0 && std::strcmp(argv[2], "solid") != 0)) {
        std::fprintf(stderr, "usage: %s LENGTH blanks|solid [RUNS]\n", argv[0]);
        return 2;
    }
    const auto length = static_cast<std::size_t>(std::strtoull(argv[1], nullptr, 10));
    const bool blanks = std::strcmp(argv[2], "blanks") == 0;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    // As the program's manifest declares.
    SetProcessDPIAware();

    int noArguments = 0;
    forms::TApplication application(noArguments, nullptr, calculatorStartupDuties());
    createForms(application);
    application.showMainForm(forms::kShowDefault);
    HWND edit = Form1->Edit1->peer()->handle();
    HWND calculate = Form1->Button1->peer()->handle();

    const std::wstring operand = operandOf(length, blanks);
    double setText = 0;
    if (!blanks) {
        const Clock::time_point start = Clock::now();
        SetWindowTextW(edit, operand.c_str());
        setText = millisecondsSince(start);
    }

    hook = SetWindowsHookExW(WH_GETMESSAGE, onMessageTaken, nullptr, GetCurrentThreadId());
    const std::string utf8Operand = forms::toUtf8(operand);
    std::vector<double> appear, appearFromClick, scrolls, repaints;
    Measures last;
    // Times one box opened by `open`: false when none came up.
    const auto timeBox = [&](const auto &open, std::vector<double> &appearances) {
        Measures m;
        measuring = &m;
        m.clicked = Clock::now();
        open();
        measuring = nullptr;
        if (!m.seen)
            return false;
        appearances.push_back(m.appear);
        scrolls.insert(scrolls.end(), m.scrolls.begin(), m.scrolls.end());
        repaints.insert(repaints.end(), m.repaints.begin(), m.repaints.end());
        last = m;
        return true;
    };
    for (int run = 0; run < runs; ++run) {
        const bool shown = timeBox(
            [&] {
                try {
                    calc::ReadNumber(utf8Operand);
                } catch (const std::exception &failure) {
                    application.showException(failure);
                }
            },
            appear);
        if (!shown || (!blanks && !timeBox([calculate] { SendMessageW(calculate, BM_CLICK, 0, 0); }, appearFromClick))) {
            std::fprintf(stderr, "no error box came up\n");
            return 1;
        }
    }
    UnhookWindowsHookEx(hook);

    char byEdit1[96] = "Edit1 not used";
    if (!blanks)
        std::snprintf(byEdit1, sizeof byEdit1, "Edit1 set in %.1f ms, box from the click %.1f ms", setText,
                      median(appearFromClick));
    char scroll[32] = "scroll       -   ";  // the system's box has no scroll bar
    if (!scrolls.empty())
        std::snprintf(scroll, sizeof scroll, "scroll %7.2f ms", median(scrolls));
    std::printf("%9zu %-6s  appear %8.1f ms  %s  repaint %7.2f ms  %s box %ldx%ld  %s"
                "  (medians of %d runs)\n",
                length, blanks ? "blanks" : "solid", median(appear), scroll, median(repaints),
                last.ownBox ? "own   " : "system", static_cast<long>(last.size.cx), static_cast<long>(last.size.cy),
                byEdit1, runs);
    application.destroyForms();
    return 0;
}
