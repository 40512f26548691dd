// What a screen reader learns of the main window under Wine: each new result
// of either Calculate command is a change of the result label's live region,
// seen by a listener of the system's accessibility events as a screen
// reader listens; and the controls' accessible names and descriptions, as a
// client reads them.

#include <oleacc.h>

#include <string>
#include <vector>

#include "controls/accessibility_annotations.h"
#include "accessible_text.h"
#include "calculator_windows.h"

namespace {

struct LiveRegionChange {
    HWND window;
    LONG object;
    LONG child;
    std::wstring text;  // the window's text when the listener heard of it
};

std::vector<LiveRegionChange> heard;

void CALLBACK listen(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (event == EVENT_OBJECT_LIVEREGIONCHANGED)
        heard.push_back({window, object, child, textOf(window)});
}

// Listens, as a screen reader does from outside the program, while it lives.
class LiveRegionListener {
public:
    LiveRegionListener()
        : hook_(SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, listen, 0, 0,
                                WINEVENT_OUTOFCONTEXT))
    {
        heard.clear();
    }
    ~LiveRegionListener() { UnhookWinEvent(hook_); }
    LiveRegionListener(const LiveRegionListener &) = delete;
    LiveRegionListener &operator=(const LiveRegionListener &) = delete;
    bool listening() const { return hook_ != nullptr; }

    // The events are delivered through the message queue: waits until
    // `count` have come, or 2 s, and takes what is queued.
    static const std::vector<LiveRegionChange> &heardAtLeast(size_t count)
    {
        const ULONGLONG end = GetTickCount64() + 2000;
        while (heard.size() < count && GetTickCount64() < end) {
            pumpMessages();
            Sleep(10);
        }
        pumpMessages();
        return heard;
    }

private:
    HWINEVENTHOOK hook_;
};

}  // namespace

// Each new result, the same one again included, is announced, by either
// button; a failure, which leaves the label as it was, announces nothing.
TEST_F(CalculatorWindows, EveryNewResultIsALiveRegionChangeOfTheResultLabel)
{
    const struct {
        const char *name;
        const wchar_t *first;
        const wchar_t *second;
        HWND button;
        bool fails;
        size_t heardSoFar;
        const wchar_t *shown;
    } steps[] = {
        {"a result", L"2", L"2", handleOf(Form1->Button1), false, 1, L"Результат = 4"},
        {"the same result again", L"2", L"2", handleOf(Form1->Button1), false, 2, L"Результат = 4"},
        {"a failure", L"2", L"два", handleOf(Form1->Button1), true, 2, L"Результат = 4"},
        {"the list way", L"3", L"2", handleOf(Form1->Button2), false, 3, L"Результат = 5"},
    };
    LiveRegionListener listener;
    ASSERT_TRUE(listener.listening());
    for (const auto &[name, first, second, button, fails, heardSoFar, shown] : steps) {
        SCOPED_TRACE(name);
        enterOperands(first, second);
        EXPECT_EQ(errorBoxOf([button] { click(button); }).seen, fails);
        // One more than due would be queued by now as well.
        const std::vector<LiveRegionChange> &changes = LiveRegionListener::heardAtLeast(heardSoFar);
        ASSERT_EQ(changes.size(), heardSoFar);
        const LiveRegionChange &last = changes.back();
        EXPECT_EQ(last.window, handleOf(Form1->Label1));
        EXPECT_EQ(last.object, OBJID_CLIENT);
        EXPECT_EQ(last.child, CHILDID_SELF);
        EXPECT_EQ(last.text, shown);
    }
}

// The fields and the log have no caption: their names are the program's,
// not the text of the label created before them; the rest of what a client
// reads is the system's standard object's.
TEST_F(CalculatorWindows, TheControlsNamesReachAnAccessibilityClient)
{
    const struct {
        HWND control;
        const wchar_t *name;
    } rows[] = {
        {handleOf(Form1->Edit1), L"Первое число"},
        {handleOf(Form1->Edit2), L"Второе число"},
        {handleOf(Form1->ListBox1), L"Лог"},
    };
    for (const auto &[control, name] : rows) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        EXPECT_EQ(accessibleText(control, &IAccessible::get_accName), name);
    }
    SetWindowTextW(handleOf(Form1->Edit1), L"12");
    EXPECT_EQ(accessibleText(handleOf(Form1->Edit1), &IAccessible::get_accValue), L"12");
}

// A client's first request for the window's object hands the controls'
// accessible texts to the annotation service, loaded only then; Wine 8's
// service is there but keeps no annotation (E_NOTIMPL), so what a client
// reads back is checked on Windows alone.
TEST_F(CalculatorWindows, TheButtonsDescriptionsReachAnAccessibilityClient)
{
    SendMessageW(form1(), WM_GETOBJECT, 0, OBJID_CLIENT);
    const HRESULT outcome = forms::AccessibilityAnnotations::instance().apply();
    if (outcome == E_NOTIMPL)
        GTEST_SKIP() << "the annotation service keeps no annotation here";
    ASSERT_EQ(outcome, S_OK);
    EXPECT_EQ(accessibleText(handleOf(Form1->Button1), &IAccessible::get_accDescription),
              L"Посчитать действие, выбранное переключателем");
    EXPECT_EQ(accessibleText(handleOf(Form1->Button2), &IAccessible::get_accDescription),
              L"Посчитать действие, выбранное в списке");
}
