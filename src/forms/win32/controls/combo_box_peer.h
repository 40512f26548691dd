#pragma once

#include <string>
#include <windows.h>

#include "controls/control_peer.h"
#include "drop_down_position.h"

namespace forms {

// An editable drop-down list whose selected position (ItemIndex) the layer
// owns by the rule of DropDownPosition, not the standard control, whose own
// selection follows every change of the field's text. Its text field is
// subclassed for the keys that move the position, the control and its
// drop-down part for the opening of the part (see combo_box_peer.cpp).
class ComboBoxPeer : public ControlPeer {
public:
    explicit ComboBoxPeer(HWND handle);
    ~ComboBoxPeer() override;
    ComboBoxPeer(const ComboBoxPeer &) = delete;
    ComboBoxPeer &operator=(const ComboBoxPeer &) = delete;

    int ItemIndex() const { return position_.index(); }
    // Selects the item and shows its text; an index outside the items
    // selects none and leaves the text.
    void setItemIndex(int index);
    // A notification of the control's to its parent (CBN_...).
    void notified(WORD code);

private:
    static LRESULT CALLBACK fieldProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK listProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK controlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    bool complete(wchar_t typed);
    void eraseBack();
    void step(int offset);
    void showAsBeforeOpening();
    bool dropped() const;
    int itemCount() const;

    HWND field_;
    HWND list_;
    WNDPROC fieldDefault_;
    WNDPROC listDefault_;
    WNDPROC controlDefault_;
    DropDownPosition position_;
    // The field as it was when the drop-down part began to open.
    std::wstring textBeforeOpening_;
    DWORD highlightBeforeOpening_[2] = {};
};

}  // namespace forms
