#pragma once

#include <QtTest>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "error_box/error_box.h"

namespace testing_support {

// What one error box showed.
struct SeenBox {
    int count = 0;  // boxes that opened during the action
    QString title;
    QString text;
    Qt::WindowModality modality = Qt::NonModal;
    int buttons = 0;
    bool hasIcon = false;
    QSize size;
    int messageWidth = 0;    // of the part that shows the text
    qreal oneLineWidth = 0;  // the text would take on one line in that part's font, as laid out
};

// Runs an action that may open error boxes and closes each one from inside
// its own loop, as a user pressing OK would, recording the first. `whileOpen`
// runs once while the first box is up.
inline SeenBox catchErrorBoxes(const std::function<void()> &action, const std::function<void()> &whileOpen = {})
{
    SeenBox seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<forms::ErrorBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (seen.count++ == 0) {
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.modality = box->windowModality();
            seen.buttons = int(box->findChildren<QPushButton *>().size());
            for (const QLabel *label : box->findChildren<QLabel *>())
                seen.hasIcon = seen.hasIcon || !label->pixmap().isNull();
            seen.size = box->size();
            const auto *message = box->findChild<QWidget *>("message");
            seen.messageWidth = message->width();
            seen.oneLineWidth = QFontMetricsF(message->font()).horizontalAdvance(seen.text);
            if (whileOpen)
                whileOpen();
        }
        box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

}  // namespace testing_support
