#pragma once

#include <string>
#include <vector>
#include <windows.h>

struct IAccPropServices;

namespace forms {

// What a screen reader learns of the controls beyond what the system's own
// proxies of the standard controls tell: an accessible description (the
// names are the controls' own answers, accessible_name.h), and the live
// setting of a label whose new texts it reads out (a polite live region).
// They go to the system's dynamic annotation (IAccPropServices of
// oleacc, through COM), which costs loading ole32 and oleacc; so they are
// gathered as the windows are built and handed over only when an
// accessibility client first asks a window of ours for its object.
class AccessibilityAnnotations {
public:
    static AccessibilityAnnotations &instance();

    void addDescription(HWND control, const std::wstring &description);
    void addPoliteLiveRegion(HWND control);

    // Hands over what has been gathered so far, and from then on each one as
    // it comes. Returns S_OK, or the first failure: to obtain the service or
    // to annotate.
    HRESULT apply();

private:
    enum class Kind { description, politeLiveSetting };
    struct Annotation {
        HWND control;
        Kind kind;
        std::wstring text;
    };

    void hand(const Annotation &annotation);

    std::vector<Annotation> pending_;
    bool applied_ = false;
    HRESULT outcome_ = S_OK;
    // Kept for the rest of the program, which the annotations last.
    IAccPropServices *services_ = nullptr;
};

// Puts the thread in a single-threaded apartment of COM for the rest of the
// program, where the objects that answer accessibility clients live: they
// are called through the message loop. S_FALSE when the thread already is in
// an apartment.
HRESULT enterSingleThreadedApartment();

// Tells a screen reader that the live region `control` shows a new text.
void announceLiveRegionChange(HWND control);

}  // namespace forms
