#pragma once

// The controls and menus the windows bind by name, with the operations the
// windows' commands use. Texts cross as UTF-8.

#include <string>

#include "t_object.h"

namespace forms {

class BitBtnWidget;
class ButtonWidget;
class CheckBoxWidget;
class ComboBoxWidget;
class EditWidget;
class ImageWidget;
class LabelWidget;
class ListBoxWidget;
class MainMenuWidget;
class MenuItemWidget;
class PopupMenuWidget;
class RadioButtonWidget;

class TEdit : public TComponent<EditWidget> {
public:
    using TComponent::TComponent;
    std::string Text() const;
};

class TLabel : public TComponent<LabelWidget> {
public:
    using TComponent::TComponent;
    std::string Caption() const;
    void setCaption(const std::string &caption);
};

class TButton : public TComponent<ButtonWidget> {
public:
    using TComponent::TComponent;
};

class TRadioButton : public TComponent<RadioButtonWidget> {
public:
    using TComponent::TComponent;
    bool Checked() const;
};

class TCheckBox : public TComponent<CheckBoxWidget> {
public:
    using TComponent::TComponent;
    bool Checked() const;
};

class TListBox : public TComponent<ListBoxWidget> {
public:
    using TComponent::TComponent;
    // Fails with EListError when the list refuses the line.
    void append(const std::string &line);
};

class TComboBox : public TComponent<ComboBoxWidget> {
public:
    using TComponent::TComponent;
    int ItemIndex() const;
};

class TImage : public TComponent<ImageWidget> {
public:
    using TComponent::TComponent;
};

class TBitBtn : public TComponent<BitBtnWidget> {
public:
    using TComponent::TComponent;
};

class TMainMenu : public TComponent<MainMenuWidget> {
public:
    using TComponent::TComponent;
};

class TPopupMenu : public TComponent<PopupMenuWidget> {
public:
    using TComponent::TComponent;
};

class TMenuItem : public TComponent<MenuItemWidget> {
public:
    using TComponent::TComponent;
};

}  // namespace forms
