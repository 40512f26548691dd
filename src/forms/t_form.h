#pragma once

#include <QMainWindow>
#include <QPointer>
#include <stdexcept>
#include <string>
#include <vector>

#include "form_description.h"
#include "scaling.h"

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

    int showModal();
    int ModalResult() const { return modalResult_; }
    void setModalResult(int result);

    QWidget *clientArea() const { return clientArea_; }
    // The measured text height over the stored one.
    double scale() const { return scaling_.factor(); }

    // The context menu of the client area and of every control that has no
    // menu of its own; the context-menu key opens it at the client area's
    // top-left corner.
    void setContextMenu(QMenu *menu) { contextMenu_ = menu; }

    // The control or menu item the description created under `name`, for a
    // window class to bind its members to; a name the description lacks, or
    // one of another class, is a fault of the window class and fails.
    template <class Component>
    Component *bind(const char *name) const
    {
        auto *component = findChild<Component *>(QString::fromUtf8(name));
        if (!component)
            throw std::logic_error(std::string("the description has no such component: ") + name);
        return component;
    }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void adopt(QWidget *control, int tabOrder);
    void setTabOrderAndFocus();
    // The system's colours, again whenever the application's palette changes.
    void applySystemColours();
    void colourControl(QWidget *control) const;
    void updateClientExtent();
    void fitOuterSize();

    const FormDescription &description_;
    Scaling scaling_{1};
    QWidget *clientArea_;
    QMenu *contextMenu_ = nullptr;
    QPalette outlinedPalette_;
    std::vector<std::pair<int, QWidget *>> tabStops_;
    int modalResult_ = 0;
    QPointer<QEventLoop> modalLoop_;
    bool outerSizeFitted_ = false;
};

}  // namespace forms
