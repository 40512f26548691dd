#pragma once

#include <windows.h>

#include "controls/control_peer.h"
#include "controls/picture_resource.h"

namespace forms {

// A push button with a picture beside its caption, drawn by its window.
class BitBtnPeer : public ControlPeer {
public:
    BitBtnPeer(HWND handle, const char *glyph, int glyphCount);
    void draw(const DRAWITEMSTRUCT &item) const;

private:
    PictureResource glyph_;  // loaded at the first drawing
    int glyphCount_;
};

}  // namespace forms
