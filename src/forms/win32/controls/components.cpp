#include "forms/components.h"

#include "controls/check_box_peer.h"
#include "controls/combo_box_peer.h"
#include "controls/edit_peer.h"
#include "controls/label_peer.h"
#include "controls/list_box_peer.h"
#include "controls/radio_button_peer.h"
#include "application/wide_text.h"
#include "window_contract.h"

namespace forms {

std::string TEdit::Text() const
{
    return toUtf8(windowText(peer()->handle()));
}

std::string TLabel::Caption() const
{
    return toUtf8(windowText(peer()->handle()));
}

void TLabel::setCaption(const std::string &caption)
{
    peer()->setText(toWide(caption).c_str());
}

bool TRadioButton::Checked() const
{
    return SendMessageW(peer()->handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool TCheckBox::Checked() const
{
    return SendMessageW(peer()->handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool appendLine(ListBoxPeer *peer, const std::string &line)
{
    const std::wstring wide = toWide(line);
    const LRESULT added = SendMessageW(peer->handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    return added != LB_ERR && added != LB_ERRSPACE;
}

int TComboBox::ItemIndex() const
{
    return peer()->ItemIndex();
}

}  // namespace forms
