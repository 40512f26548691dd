#include "controls/accessibility_annotations.h"

#include <oleacc.h>

#include "application/system_library.h"

namespace forms {

namespace {

// Defined here rather than taken from the import libraries, which are not
// linked: ole32 is loaded at the first use.
constexpr CLSID kAccPropServicesClass{0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kAccPropServicesInterface{0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID kDescriptionProperty{0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};
// UI Automation's LiveSetting, which its bridge from MSAA reads from the
// annotations; mingw-w64's headers do not carry it.
constexpr MSAAPROPID kLiveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPoliteLiveSetting = 1;
// The control's own client object, as the method wants it.
constexpr DWORD kClientObject = static_cast<DWORD>(OBJID_CLIENT);

using CoInitializeExFunction = HRESULT WINAPI(void *, DWORD);
using CoCreateInstanceFunction = HRESULT WINAPI(REFCLSID, IUnknown *, DWORD, REFIID, void **);

// The annotation service on this thread, which answers clients from the
// thread's apartment.
IAccPropServices *createServices(HRESULT &outcome)
{
    const auto create = systemLibraryFunction<CoCreateInstanceFunction>(L"ole32.dll", "CoCreateInstance");
    if (!create) {
        outcome = HRESULT_FROM_WIN32(GetLastError());
        return nullptr;
    }
    outcome = enterSingleThreadedApartment();
    if (FAILED(outcome))
        return nullptr;
    IAccPropServices *services = nullptr;
    outcome = create(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, kAccPropServicesInterface,
                     reinterpret_cast<void **>(&services));
    return SUCCEEDED(outcome) ? services : nullptr;
}

}  // namespace

HRESULT enterSingleThreadedApartment()
{
    const auto initialize = systemLibraryFunction<CoInitializeExFunction>(L"ole32.dll", "CoInitializeEx");
    if (!initialize)
        return HRESULT_FROM_WIN32(GetLastError());
    const HRESULT outcome = initialize(nullptr, COINIT_APARTMENTTHREADED);
    return outcome == RPC_E_CHANGED_MODE ? S_FALSE : outcome;
}

AccessibilityAnnotations &AccessibilityAnnotations::instance()
{
    static AccessibilityAnnotations annotations;
    return annotations;
}

void AccessibilityAnnotations::addDescription(HWND control, const std::wstring &description)
{
    hand({control, Kind::description, description});
}

void AccessibilityAnnotations::addPoliteLiveRegion(HWND control)
{
    hand({control, Kind::politeLiveSetting, {}});
}

void AccessibilityAnnotations::hand(const Annotation &annotation)
{
    if (!applied_) {
        pending_.push_back(annotation);
        return;
    }
    if (!services_)
        return;
    HRESULT result;
    if (annotation.kind == Kind::politeLiveSetting) {
        VARIANT setting{};
        setting.vt = VT_I4;
        setting.lVal = kPoliteLiveSetting;
        result = services_->SetHwndProp(annotation.control, kClientObject, CHILDID_SELF, kLiveSettingProperty, setting);
    } else {
        result = services_->SetHwndPropStr(annotation.control, kClientObject, CHILDID_SELF, kDescriptionProperty,
                                           annotation.text.c_str());
    }
    if (FAILED(result) && SUCCEEDED(outcome_))
        outcome_ = result;
}

HRESULT AccessibilityAnnotations::apply()
{
    if (applied_)
        return outcome_;
    applied_ = true;
    services_ = createServices(outcome_);
    if (SUCCEEDED(outcome_))
        outcome_ = S_OK;
    for (const Annotation &annotation : pending_)
        hand(annotation);
    pending_.clear();
    return outcome_;
}

void announceLiveRegionChange(HWND control)
{
    // A client that listens for the event asks the label for its live
    // setting: it must be there by then.
    if (IsWinEventHookInstalled(EVENT_OBJECT_LIVEREGIONCHANGED))
        AccessibilityAnnotations::instance().apply();
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace forms
