#include "error_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace forms {

namespace {

// Longer texts go into the scrolling area; a label would lay out every line
// of them, taking seconds and growing past the screen.
constexpr qsizetype kLongText = 1000;

QAccessibleInterface *alertFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("forms::ErrorBox") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    return nullptr;
}

}  // namespace

ErrorBox::ErrorBox(const QString &caption, const QString &text, QWidget *owner)
    : QDialog(owner), text_(text)
{
    static const bool alertRole = (QAccessible::installFactory(alertFactory), true);
    (void)alertRole;

    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    setAccessibleName(caption);
    setAccessibleDescription(text.left(kLongText));

    auto *icon = new QLabel;
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);

    QWidget *message;
    if (text.size() <= kLongText) {
        auto *label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // One line where it fits; wrapped at a readable width beyond that.
        label->setMinimumWidth(std::min(label->fontMetrics().horizontalAdvance(text), 420));
        message = label;
    } else {
        auto *area = new QPlainTextEdit(text);
        area->setReadOnly(true);
        area->setAccessibleName(caption);
        area->setMinimumSize(480, 240);
        message = area;
    }
    message->setObjectName("message");

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->setCenterButtons(true);
    buttons->button(QDialogButtonBox::Ok)->setIcon(QIcon());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(8);
    row->addWidget(message, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

}  // namespace forms
