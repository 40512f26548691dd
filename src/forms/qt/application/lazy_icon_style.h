#pragma once

#include <QProxyStyle>

namespace forms {

// The application's style with one change: the toolbar extension icons
// (every menu bar's button for the items that do not fit) are asked of the
// style only when first drawn. The style reads them from image files, and
// the first image read makes Qt load every image-format plugin it has, with
// their libraries; a menu bar that fits the window never draws the button.
class LazyIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override;
};

}  // namespace forms
