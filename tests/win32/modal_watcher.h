#pragma once

#include <functional>
#include <string>
#include <windows.h>

// Looks, from a timer on the GUI thread, at what a modal loop shows (an
// error box, the About window, a popup menu) while the command that opened
// it is still running, and closes it. The look runs every 20 ms until it
// says it is done; after two seconds the watcher closes the open menu and
// every dialog box and form of the thread whatever the look said, so that no
// test waits for ever.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<bool()> look);
    ~ModalWatcher();
    ModalWatcher(const ModalWatcher &) = delete;
    ModalWatcher &operator=(const ModalWatcher &) = delete;

    bool done() const { return done_; }

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD);

    std::function<bool()> look_;
    UINT_PTR timer_;
    int ticks_ = 0;
    bool done_ = false;
};

// The thread's visible message box (class "#32770"), or nullptr.
HWND findMessageBox();
// The text of a message box: its static control with the id 0xFFFF.
std::wstring messageBoxText(HWND box);
