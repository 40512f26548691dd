// The Windows program's «Посчитать» with the log on, once the log holds
// LINES lines: the median time from the click to the end of the window's
// repaint, which shows the new line. Run under Wine on a display of its own
// by log_click_win32.sh, one length per process:
//
//   bench_log_click_win32 LINES [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <windows.h>

#include "controls/button_peer.h"
#include "controls/check_box_peer.h"
#include "controls/edit_peer.h"
#include "controls/list_box_peer.h"
#include "create_forms.h"
#include "forms/start_show_command.h"
#include "window/form_window.h"
#include "forms/t_application.h"
#include "unit1.h"

int main(int argc, char *argv[])
{
    using Clock = std::chrono::steady_clock;
    const int lines = argc > 1 ? std::max(2, std::atoi(argv[1])) : 100'000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    // As the program's manifest declares.
    SetProcessDPIAware();
    int noArguments = 0;
    forms::TApplication application(noArguments, nullptr, calculatorStartupDuties());
    createForms(application);
    application.showMainForm(forms::kShowDefault);
    HWND window = Form1->peer()->handle();
    SetWindowTextW(Form1->Edit1->peer()->handle(), L"1");
    SetWindowTextW(Form1->Edit2->peer()->handle(), L"2");
    SendMessageW(Form1->CheckBox1->peer()->handle(), BM_SETCHECK, BST_CHECKED, 0);
    // The warming click adds a line and the first timed one the LINESth. The
    // list is not redrawn while it is filled, which would take minutes.
    HWND log = Form1->ListBox1->peer()->handle();
    SendMessageW(log, WM_SETREDRAW, FALSE, 0);
    for (int line = 1; line < lines - 1; ++line)
        Form1->ListBox1->append("Результат = 3");
    SendMessageW(log, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(log, nullptr, TRUE);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    HWND calculate = Form1->Button1->peer()->handle();
    std::vector<double> times;
    // The first click, which warms the caches, is not counted.
    for (int round = 0; round <= rounds; ++round) {
        const Clock::time_point start = Clock::now();
        SendMessageW(calculate, BM_CLICK, 0, 0);
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        if (round > 0)
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const LRESULT count = SendMessageW(log, LB_GETCOUNT, 0, 0);
    if (count != lines + rounds - 1) {
        std::fprintf(stderr, "the log holds %ld lines, not %d\n", static_cast<long>(count), lines + rounds - 1);
        return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("%d %.4f\n", lines, times[times.size() / 2]);
    application.destroyForms();
    return 0;
}
