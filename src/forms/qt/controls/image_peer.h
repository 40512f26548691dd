#pragma once

#include <QLabel>

namespace forms {

// A picture drawn at its own size from the top-left corner; the control
// takes the picture's size.
class ImagePeer : public QLabel {
    Q_OBJECT
public:
    explicit ImagePeer(QWidget *parent = nullptr) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

    // The size is taken from the file's header at once; the picture is read
    // when the control is first shown, which a window created hidden at
    // start may never be. The name must outlive the control, as the
    // descriptions' constants do.
    void setPicture(const char *resource);
    // Reads the picture now if it is still unread.
    void readPendingPicture();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const char *unreadPicture_ = nullptr;
};

}  // namespace forms
