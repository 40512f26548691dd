#pragma once

#include <QMainWindow>
#include <QPointer>
#include <vector>

#include "form_description.h"

class QEventLoop;
class QMenu;

namespace forms {

// A top-level window built from its stored description. It owns the client
// area below the menu bar where the controls stand at their scaled places,
// with scroll bars whenever the window is smaller than the controls take. It
// applies the scaling rule (the screen's pixels per inch over 96 for the
// font, then the measured text height over 13 for every control's edges),
// the stored place and outer size, the tab order and the first focus, and
// the close rule: closing a window shown modally only sets ModalResult to 2,
// and closing the main window ends the program. It knows nothing of what
// its controls are for.
class TForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kCancelResult = 2;

    explicit TForm(const FormDescription &description);
    ~TForm() override;

    void Close() { close(); }
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void setModalResult(int result);

    QWidget *clientArea() const { return clientArea_; }
    // The measured text height over the stored one.
    double scale() const { return scale_; }
    QRect scaled(const Bounds &bounds) const;
    QFont scaledFont(const FontDescription &font) const;

    // The context menu of the client area and of every control that has no
    // menu of its own; the context-menu key opens it at the client area's
    // top-left corner.
    void setContextMenu(QMenu *menu) { contextMenu_ = menu; }

protected:
    // Creates a control on the client area from its description: its place,
    // caption, accessible name and tab stop.
    template <class Control>
    Control *create(const ControlDescription &description)
    {
        auto *control = new Control(clientArea_);
        control->setObjectName(QString::fromUtf8(description.name));
        control->setGeometry(scaled(description.bounds));
        if constexpr (requires { control->setCaption(QString()); })
            control->setCaption(QString::fromUtf8(description.caption));
        if (description.accessibleName)
            control->setAccessibleName(QString::fromUtf8(description.accessibleName));
        if (description.accessibleDescription)
            control->setAccessibleDescription(QString::fromUtf8(description.accessibleDescription));
        adopt(control, description.tabOrder);
        return control;
    }

    // Called once the constructor has created every control.
    void finishCreation();

    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void adopt(QWidget *control, int tabOrder);
    // The system's colours, again whenever the application's palette changes.
    void applySystemColours();
    void colourControl(QWidget *control) const;
    void updateClientExtent();
    void fitOuterSize();

    const FormDescription &description_;
    double scale_ = 1;
    QWidget *clientArea_;
    QMenu *contextMenu_ = nullptr;
    QPalette outlinedPalette_;
    std::vector<std::pair<int, QWidget *>> tabStops_;
    int modalResult_ = 0;
    QPointer<QEventLoop> modalLoop_;
    bool outerSizeFitted_ = false;
};

}  // namespace forms
