#include "forms/components.h"

#include "controls/check_box_peer.h"
#include "controls/combo_box_peer.h"
#include "controls/edit_peer.h"
#include "controls/label_peer.h"
#include "controls/list_box_peer.h"
#include "controls/radio_button_peer.h"
#include "window_contract.h"

namespace forms {

std::string TEdit::Text() const
{
    return peer()->Text().toStdString();
}

std::string TLabel::Caption() const
{
    return peer()->Caption().toStdString();
}

void TLabel::setCaption(const std::string &caption)
{
    peer()->setCaption(QString::fromStdString(caption));
}

bool TRadioButton::Checked() const
{
    return peer()->Checked();
}

bool TCheckBox::Checked() const
{
    return peer()->Checked();
}

bool appendLine(ListBoxPeer *peer, const std::string &line)
{
    return peer->append(QString::fromStdString(line));
}

int TComboBox::ItemIndex() const
{
    return peer()->ItemIndex();
}

}  // namespace forms
