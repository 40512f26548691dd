#include "error_box/error_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

#include "error_box/message_view.h"

namespace forms {

namespace {

// The room a window manager's frame and title bar may take beyond the box's
// own size: the frame is known only once the box is on the screen.
constexpr QSize kFrameAllowance(16, 48);
// Lines longer than this many average characters are hard to follow.
constexpr int kReadableCharacters = 80;
// Pixels a glyph may reach past its advance at a line's end.
constexpr int kOverhang = 2;

// The message reads as a label, whole, however long it is.
class MessageAccessible : public QAccessibleWidget {
public:
    explicit MessageAccessible(MessageView *view) : QAccessibleWidget(view, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const MessageView *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("forms::ErrorBox") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    if (className == QLatin1String("forms::MessageView") && object->isWidgetType())
        return new MessageAccessible(static_cast<MessageView *>(object));
    return nullptr;
}

}  // namespace

ErrorBox::ErrorBox(const QString &caption, const QString &text, QWidget *owner)
    : QDialog(owner), message_(new MessageView(text))
{
    static const bool accessibleRoles = (QAccessible::installFactory(accessibleFactory), true);
    (void)accessibleRoles;

    setWindowTitle(caption);
    // A message box's frame: a title and a close button, nothing to
    // minimise, maximise or ask help of.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // A screen reader reads the alert's name and then the labels inside it:
    // the message is the label's alone, so that it is heard once.
    setAccessibleName(caption);
    message_->setObjectName("message");

    auto *icon = new QLabel;
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->setCenterButtons(true);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setIcon(QIcon());
    ok->setDefault(true);  // Enter presses it, as in a message box
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addSpacing(8);
    // A short message stands level with the icon's middle.
    message_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(message_, 0, Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    fitToScreen(owner);
    ok->installEventFilter(this);
    ok->setFocus();
}

// The button would take Up and Down for moving the focus, and lets the page
// keys go by; all of them scroll the message, as in a read-only text. Enter,
// Space and Esc keep their ways.
bool ErrorBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && message_->scrollByKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void ErrorBox::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Copy)
        message_->copy();
    else if (event == QKeySequence::SelectAll)
        message_->selectAll();
    else
        QDialog::keyPressEvent(event);
}

QString ErrorBox::text() const
{
    return message_->text();
}

// The text's width is the readable one, or what the screen leaves beside the
// icon, the margins and a scroll bar; its height what the screen leaves above
// the button row.
void ErrorBox::fitToScreen(QWidget *owner)
{
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen->availableGeometry().size() - kFrameAllowance;

    const QSize probe(1000, 1000);  // wider than the button row, taller than the icon
    message_->setPreferredSize(probe);
    const QSize besideText = layout()->totalSizeHint() - probe;

    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, message_);
    const int readable = message_->fontMetrics().averageCharWidth() * kReadableCharacters;
    const int widthLimit = std::min(readable, available.width() - besideText.width() - scrollBar - kOverhang);
    message_->breakLines(std::max(1, widthLimit));

    const qsizetype lines = message_->lines().count();
    const qsizetype fitting = std::max(1, (available.height() - besideText.height()) / message_->lineHeight());
    const int width = int(std::ceil(message_->lines().widest)) + kOverhang + (lines > fitting ? scrollBar : 0);
    message_->setPreferredSize(QSize(width, int(std::min(lines, fitting)) * message_->lineHeight()));
}

}  // namespace forms
