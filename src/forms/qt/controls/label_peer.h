#pragma once

#include <QLabel>

namespace forms {

// A label that fits its size to its text whenever the text or the font
// changes; its left and top edges stay. On one line by default; with a wrap
// width it breaks its text at blanks into lines no wider than that, takes the
// width of its widest line and centres each line within it. It reports a
// click, and its accessible name follows its caption. An announcing label
// is a notification in the accessibility tree and is shown anew with each
// new caption, which a screen reader reads out wherever the focus is (a name
// change it reads only on the focused control). Measuring loads the font,
// which a window not shown yet (the About window, at start) need not pay
// for: a hidden label keeps its fit pending until its window asks for it,
// just before it shows.
class LabelPeer : public QLabel {
    Q_OBJECT
public:
    explicit LabelPeer(QWidget *parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    void setWrapWidth(int width);
    // Before the first caption: the label's accessible role follows it.
    void setAnnouncesCaption(bool announces) { announcesCaption_ = announces; }
    bool announcesCaption() const { return announcesCaption_; }
    void fitPendingText();

signals:
    void clicked();

protected:
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fitToText();
    void fit();
    QStringList wrappedLines() const;

    QString caption_;
    int wrapWidth_ = 0;  // 0: one line
    bool fitPending_ = false;
    bool announcesCaption_ = false;
};

}  // namespace forms
