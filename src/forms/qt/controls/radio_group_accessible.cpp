#include "controls/radio_group_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "controls/radio_button_peer.h"

namespace forms {

namespace {

constexpr char kGroupNameProperty[] = "radioGroupName";

QList<RadioButtonPeer *> radioButtonsOf(const QWidget *clientArea)
{
    return clientArea->findChildren<RadioButtonPeer *>(Qt::FindDirectChildrenOnly);
}

// The group itself: no widget, only the buttons as its children.
class RadioGroupAccessible : public QAccessibleInterface {
public:
    RadioGroupAccessible(QWidget *clientArea, const QString &name) : clientArea_(clientArea), name_(name) {}

    bool isValid() const override { return !clientArea_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return clientArea_ ? clientArea_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(clientArea_); }
    int childCount() const override { return clientArea_ ? int(radioButtonsOf(clientArea_).size()) : 0; }
    QAccessibleInterface *child(int index) const override
    {
        const QList<RadioButtonPeer *> buttons = radioButtonsOf(clientArea_);
        return index >= 0 && index < buttons.size() ? QAccessible::queryAccessibleInterface(buttons[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(radioButtonsOf(clientArea_).indexOf(child->object())) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface *button = child(i); button->rect().contains(x, y))
                return button;
        return nullptr;
    }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? name_ : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        QRect area;
        for (int i = 0; i < childCount(); ++i)
            area |= child(i)->rect();
        return area;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !clientArea_ || !clientArea_->isVisible();
        return state;
    }

private:
    QPointer<QWidget> clientArea_;
    QString name_;
};

// The client area, with the group in place of its buttons.
class ClientAreaAccessible : public QAccessibleWidget {
public:
    ClientAreaAccessible(QWidget *clientArea, const QString &groupName)
        : QAccessibleWidget(clientArea, QAccessible::Client), group_(new RadioGroupAccessible(clientArea, groupName)),
          groupId_(QAccessible::registerAccessibleInterface(group_))
    {
    }
    ~ClientAreaAccessible() override { QAccessible::deleteAccessibleInterface(groupId_); }
    ClientAreaAccessible(const ClientAreaAccessible &) = delete;
    ClientAreaAccessible &operator=(const ClientAreaAccessible &) = delete;

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> all = children();
        return index >= 0 && index < all.size() ? all[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

    QAccessibleInterface *group() const { return group_; }

private:
    QList<QAccessibleInterface *> children() const
    {
        QList<QAccessibleInterface *> all;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (!qobject_cast<RadioButtonPeer *>(child->object()))
                all << child;
            else if (!all.contains(group_))
                all << group_;
        }
        return all;
    }

    RadioGroupAccessible *group_;  // owned by Qt's registry from its registration
    QAccessible::Id groupId_;
};

// A radio button of a named group, which is its parent; otherwise what Qt's
// own radio button offers: its caption, checked state, toggle action and the
// style's area of its circle and caption.
class GroupedRadioButtonAccessible : public QAccessibleWidget {
public:
    explicit GroupedRadioButtonAccessible(RadioButtonPeer *button) : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }

    QAccessibleInterface *parent() const override
    {
        QAccessibleInterface *area = QAccessibleWidget::parent();
        const auto *named = dynamic_cast<ClientAreaAccessible *>(area);
        return named ? named->group() : area;
    }
    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty())
            return own;
        return button()->text().remove(QLatin1Char('&'));
    }
    QRect rect() const override
    {
        if (!button()->isVisible())
            return {};
        QStyleOptionButton option;
        option.initFrom(button());
        option.text = button()->text();
        option.icon = button()->icon();
        option.iconSize = button()->iconSize();
        return button()
            ->style()
            ->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button())
            .translated(button()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == toggleAction())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    RadioButtonPeer *button() const { return static_cast<RadioButtonPeer *>(widget()); }
};

QString groupNameOf(const QWidget *clientArea)
{
    return clientArea ? clientArea->property(kGroupNameProperty).toString() : QString();
}

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("forms::RadioButtonPeer") && !groupNameOf(widget->parentWidget()).isEmpty())
        return new GroupedRadioButtonAccessible(static_cast<RadioButtonPeer *>(widget));
    if (className == QLatin1String("QWidget") && !groupNameOf(widget).isEmpty())
        return new ClientAreaAccessible(widget, groupNameOf(widget));
    return nullptr;
}

}  // namespace

void nameRadioGroup(QWidget *clientArea, const QString &name)
{
    static const bool accessibleRoles = (QAccessible::installFactory(accessibleFactory), true);
    (void)accessibleRoles;
    clientArea->setProperty(kGroupNameProperty, name);
}

}  // namespace forms
