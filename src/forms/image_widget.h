#pragma once

#include <QLabel>
#include <QPixmap>

namespace forms {

// A picture drawn at its own size from the top-left corner; the control
// takes the picture's size.
class ImageWidget : public QLabel {
    Q_OBJECT
public:
    explicit ImageWidget(QWidget *parent = nullptr) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

    void setPicture(const QPixmap &picture)
    {
        setPixmap(picture);
        resize(picture.deviceIndependentSize().toSize());
    }
};

}  // namespace forms
