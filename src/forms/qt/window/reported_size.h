#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

namespace forms {

// Gives a top-level window each size that the X server reports for it. Qt
// takes a resize of a shown window as done once it has asked for it; a window
// manager that refuses it (a tiling one keeps each window at the size of its
// tile) reports the size it kept, which Qt takes for the native window alone:
// the widget would stay at the size refused, and the rest of the window
// unpainted.
class ReportedSizeFollower : public QAbstractNativeEventFilter {
public:
    explicit ReportedSizeFollower(QWidget *window);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget *window_;
};

}  // namespace forms
