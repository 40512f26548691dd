#pragma once

// The controls and menus the windows bind by name, with the operations the
// windows' commands use. Texts cross as UTF-8.

#include <string>

#include "t_object.h"

namespace forms {

class BitBtnPeer;
class ButtonPeer;
class CheckBoxPeer;
class ComboBoxPeer;
class EditPeer;
class ImagePeer;
class LabelPeer;
class ListBoxPeer;
class MainMenuPeer;
class MenuItemPeer;
class PopupMenuPeer;
class RadioButtonPeer;

class TEdit : public TComponent<EditPeer> {
public:
    using TComponent::TComponent;
    std::string Text() const;
};

class TLabel : public TComponent<LabelPeer> {
public:
    using TComponent::TComponent;
    std::string Caption() const;
    void setCaption(const std::string &caption);
};

class TButton : public TComponent<ButtonPeer> {
public:
    using TComponent::TComponent;
};

class TRadioButton : public TComponent<RadioButtonPeer> {
public:
    using TComponent::TComponent;
    bool Checked() const;
};

class TCheckBox : public TComponent<CheckBoxPeer> {
public:
    using TComponent::TComponent;
    bool Checked() const;
};

class TListBox : public TComponent<ListBoxPeer> {
public:
    using TComponent::TComponent;
    // Fails with EListError when the list refuses the line.
    void append(const std::string &line);
};

class TComboBox : public TComponent<ComboBoxPeer> {
public:
    using TComponent::TComponent;
    int ItemIndex() const;
};

class TImage : public TComponent<ImagePeer> {
public:
    using TComponent::TComponent;
};

class TBitBtn : public TComponent<BitBtnPeer> {
public:
    using TComponent::TComponent;
};

class TMainMenu : public TComponent<MainMenuPeer> {
public:
    using TComponent::TComponent;
};

class TPopupMenu : public TComponent<PopupMenuPeer> {
public:
    using TComponent::TComponent;
};

class TMenuItem : public TComponent<MenuItemPeer> {
public:
    using TComponent::TComponent;
};

}  // namespace forms
