#pragma once

#include "controls/fixed_row_list_view.h"

namespace forms {

// A list of text lines, one selectable at a time, each line cut at the
// list's right edge instead of scrolling sideways. Appending gives false when
// the list's model refuses the line, and leaves the list as it was.
class ListBoxPeer : public FixedRowListView {
    Q_OBJECT
public:
    explicit ListBoxPeer(QWidget *parent = nullptr);

    void setLineHeight(int height);
    bool append(const QString &line);
    int count() const;
    QString line(int row) const;

protected:
    bool event(QEvent *event) override;
};

}  // namespace forms
