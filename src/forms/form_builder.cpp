#include "form_builder.h"

#include <QMainWindow>
#include <QPixmap>
#include <map>
#include <string>

#include "menus.h"
#include "scaling.h"
#include "t_bit_btn.h"
#include "t_button.h"
#include "t_check_box.h"
#include "t_combo_box.h"
#include "t_edit.h"
#include "t_image.h"
#include "t_label.h"
#include "t_list_box.h"
#include "t_radio_button.h"

namespace forms {

namespace {

QColor fixedColour(Colour colour)
{
    return colour == Colour::clBlue ? QColor::fromRgb(0x0000FF) : QColor();
}

QPixmap resourcePicture(const char *name)
{
    return QPixmap(QStringLiteral(":/") + QString::fromUtf8(name));
}

// The settings each kind has, chosen by what the control class offers.
template <class Control>
QWidget *create(const ControlDescription &row, QWidget *clientArea, const Scaling &scaling)
{
    auto *control = new Control(clientArea);
    control->setObjectName(QString::fromUtf8(row.name));
    control->setGeometry(scaling.bounds(row.bounds));
    if constexpr (requires { control->setCaption(QString()); })
        control->setCaption(QString::fromUtf8(row.caption));
    if (row.font) {
        control->setFont(describedFont(*row.font, scaling.factor()));
        if (const QColor colour = fixedColour(row.font->colour); colour.isValid()) {
            QPalette palette = control->palette();
            palette.setColor(QPalette::WindowText, colour);
            control->setPalette(palette);
        }
    }
    // The window's colour is the client area's background, which a control
    // painting its own takes from the palette it inherits.
    if (row.colour == Colour::clWindow)
        control->setAutoFillBackground(true);
    if (row.cursor == Cursor::crHandPoint)
        control->setCursor(Qt::PointingHandCursor);
    if constexpr (requires { control->setWrapWidth(0); }) {
        if (row.wordWrap)
            control->setWrapWidth(scaling.bounds(row.bounds).width());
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
    if constexpr (requires { control->setPicture(QPixmap()); }) {
        if (row.picture)
            control->setPicture(resourcePicture(row.picture));
    }
    if constexpr (requires { control->setGlyph(QPixmap(), 1); }) {
        if (row.picture)
            control->setGlyph(resourcePicture(row.picture), row.glyphCount);
    }
    if (row.accessibleName)
        control->setAccessibleName(QString::fromUtf8(row.accessibleName));
    if (row.accessibleDescription)
        control->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));
    return control;
}

bool hasItems(const FormDescription &description, const char *name)
{
    for (const MenuDescription &row : description.menus)
        if (row.parent && std::string_view(row.parent) == name)
            return true;
    return false;
}

}  // namespace

QWidget *createControl(const ControlDescription &row, QWidget *clientArea, const Scaling &scaling)
{
    switch (row.kind) {
    case ControlKind::TLabel:
        return create<TLabel>(row, clientArea, scaling);
    case ControlKind::TEdit:
        return create<TEdit>(row, clientArea, scaling);
    case ControlKind::TButton:
        return create<TButton>(row, clientArea, scaling);
    case ControlKind::TRadioButton:
        return create<TRadioButton>(row, clientArea, scaling);
    case ControlKind::TCheckBox:
        return create<TCheckBox>(row, clientArea, scaling);
    case ControlKind::TListBox:
        return create<TListBox>(row, clientArea, scaling);
    case ControlKind::TComboBox:
        return create<TComboBox>(row, clientArea, scaling);
    case ControlKind::TImage:
        return create<TImage>(row, clientArea, scaling);
    case ControlKind::TBitBtn:
        return create<TBitBtn>(row, clientArea, scaling);
    }
    return nullptr;
}

QMenu *createMenus(const FormDescription &description, QMainWindow *window)
{
    // The menus and submenus so far, by name: a menu bar or a menu.
    std::map<std::string, QWidget *, std::less<>> containers;
    QMenu *popup = nullptr;
    for (const MenuDescription &row : description.menus) {
        const QString name = QString::fromUtf8(row.name);
        if (!row.parent) {
            if (description.mainMenu && std::string_view(description.mainMenu) == row.name) {
                auto *bar = new TMainMenu(window);
                bar->setObjectName(name);
                window->setMenuBar(bar);
                containers[row.name] = bar;
            } else {
                auto *menu = new TPopupMenu(window);
                menu->setObjectName(name);
                containers[row.name] = menu;
                if (description.popupMenu && std::string_view(description.popupMenu) == row.name)
                    popup = menu;
            }
            continue;
        }
        QWidget *parent = containers.at(row.parent);
        const QString caption = QString::fromUtf8(row.caption);
        TMenuItem *item;
        if (hasItems(description, row.name)) {
            auto *bar = qobject_cast<QMenuBar *>(parent);
            QMenu *submenu = bar ? bar->addMenu(caption) : static_cast<QMenu *>(parent)->addMenu(caption);
            containers[row.name] = submenu;
            item = submenu->menuAction();
        } else {
            item = new TMenuItem(caption, parent);
            parent->addAction(item);
        }
        item->setObjectName(name);
    }
    return popup;
}

}  // namespace forms
