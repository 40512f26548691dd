#include "window/form_builder.h"

#include <QMainWindow>
#include <stdexcept>
#include <utility>

#include "forms/components.h"
#include "menus/main_menu_bar.h"
#include "menus/menu_peers.h"
#include "window/described_font.h"
#include "menu_walk.h"
#include "controls/bit_btn_peer.h"
#include "controls/button_peer.h"
#include "controls/check_box_peer.h"
#include "controls/combo_box_peer.h"
#include "controls/edit_peer.h"
#include "controls/image_peer.h"
#include "controls/label_peer.h"
#include "controls/list_box_peer.h"
#include "controls/radio_button_peer.h"

namespace forms {

namespace {

// The system's colours are what the control inherits from the client area
// for the role (its Window role is the system's window colour), and they
// follow the system's palette; a fixed colour goes into the control's own.
void setColour(QWidget *control, QPalette::ColorRole role, Colour colour)
{
    if (colour != Colour::clBlue)
        return;
    QPalette palette = control->palette();
    palette.setColor(role, QColor::fromRgb(0x0000FF));
    control->setPalette(palette);
}

// The settings each kind has, chosen by what the control class offers.
template <class Component, class Control>
CreatedControl create(const ControlDescription &row, QWidget *clientArea, const Scaling &scaling)
{
    auto *control = new Control(clientArea);
    control->setObjectName(QString::fromUtf8(row.name));
    control->setGeometry(scaledRect(scaling, row.bounds));
    if constexpr (requires { control->setAnnouncesCaption(true); })
        control->setAnnouncesCaption(row.announcesCaption);
    if constexpr (requires { control->setCaption(QString()); })
        control->setCaption(QString::fromUtf8(row.caption));
    if (row.font) {
        control->setFont(describedFont(*row.font, scaling));
        setColour(control, QPalette::WindowText, row.font->colour);
    }
    if (row.colour) {
        control->setAutoFillBackground(true);
        setColour(control, QPalette::Window, *row.colour);
    }
    if (row.cursor == Cursor::crHandPoint)
        control->setCursor(Qt::PointingHandCursor);
    if constexpr (requires { control->setWrapWidth(0); }) {
        if (row.wordWrap)
            control->setWrapWidth(scaling.edges(row.bounds).width());
    }
    if constexpr (requires { control->setLineHeight(0); }) {
        if (row.lineHeight > 0)
            control->setLineHeight(scaling.length(row.lineHeight));
    }
    if constexpr (requires { control->setItemIndex(0); }) {
        for (const char *item : row.items)
            control->addItem(QString::fromUtf8(item));
        if (row.dropDownCount > 0)
            control->setMaxVisibleItems(row.dropDownCount);
        control->setItemIndex(row.itemIndex);
    }
    if constexpr (requires { control->setChecked(true); })
        control->setChecked(row.checked);
    if constexpr (requires { control->setPicture(row.picture); }) {
        if (row.picture)
            control->setPicture(row.picture);
    }
    if constexpr (requires { control->setGlyphPicture(row.picture, 1); }) {
        if (row.picture)
            control->setGlyphPicture(row.picture, row.glyphCount);
    }
    if (row.accessibleName)
        control->setAccessibleName(QString::fromUtf8(row.accessibleName));
    if (row.accessibleDescription)
        control->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));
    return {control, std::make_unique<Component>(control)};
}

}  // namespace

CreatedControl createControl(const ControlDescription &row, QWidget *clientArea, const Scaling &scaling)
{
    switch (row.kind) {
    case ControlKind::TLabel: return create<TLabel, LabelPeer>(row, clientArea, scaling);
    case ControlKind::TEdit: return create<TEdit, EditPeer>(row, clientArea, scaling);
    case ControlKind::TButton: return create<TButton, ButtonPeer>(row, clientArea, scaling);
    case ControlKind::TRadioButton: return create<TRadioButton, RadioButtonPeer>(row, clientArea, scaling);
    case ControlKind::TCheckBox: return create<TCheckBox, CheckBoxPeer>(row, clientArea, scaling);
    case ControlKind::TListBox: return create<TListBox, ListBoxPeer>(row, clientArea, scaling);
    case ControlKind::TComboBox: return create<TComboBox, ComboBoxPeer>(row, clientArea, scaling);
    case ControlKind::TImage: return create<TImage, ImagePeer>(row, clientArea, scaling);
    case ControlKind::TBitBtn: return create<TBitBtn, BitBtnPeer>(row, clientArea, scaling);
    }
    throw std::logic_error("an unknown control kind");
}

namespace {

// The Qt side of the menu walk: a menu is a menu bar or a menu.
class MenuBuilder {
public:
    using Menu = QWidget *;

    explicit MenuBuilder(QMainWindow *window) : window_(window) {}
    CreatedMenus &created() { return created_; }

    Menu addMenuBar(const MenuDescription &row)
    {
        auto *bar = new MainMenuPeer(window_);
        window_->setMenuBar(bar);
        created_.components.emplace_back(row.name, std::make_unique<TMainMenu>(bar));
        return bar;
    }

    Menu addContextMenu(const MenuDescription &row, bool ofClientArea)
    {
        auto *menu = new PopupMenuPeer(window_);
        created_.components.emplace_back(row.name, std::make_unique<TPopupMenu>(menu));
        if (ofClientArea)
            created_.popup = menu;
        return menu;
    }

    Menu addSubmenu(Menu parent, const MenuDescription &row)
    {
        const QString caption = QString::fromUtf8(row.caption);
        auto *bar = qobject_cast<QMenuBar *>(parent);
        QMenu *submenu = bar ? bar->addMenu(caption) : static_cast<QMenu *>(parent)->addMenu(caption);
        addItem(submenu->menuAction(), row);
        return submenu;
    }

    void addCommand(Menu parent, const MenuDescription &row)
    {
        auto *item = new QAction(QString::fromUtf8(row.caption), parent);
        parent->addAction(item);
        addItem(item, row);
    }

private:
    void addItem(QAction *item, const MenuDescription &row)
    {
        item->setObjectName(QString::fromUtf8(row.name));
        created_.components.emplace_back(row.name, std::make_unique<TMenuItem>(new MenuItemPeer(item)));
    }

    QMainWindow *window_;
    CreatedMenus created_;
};

}  // namespace

CreatedMenus createMenus(const FormDescription &description, QMainWindow *window)
{
    MenuBuilder builder(window);
    walkMenus(description, builder);
    return std::move(builder.created());
}

}  // namespace forms
