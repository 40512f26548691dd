#pragma once

#include <QMainWindow>
#include <QPointer>
#include <vector>

#include "component_registry.h"
#include "forms/form_description.h"
#include "window/reported_size.h"
#include "form_surroundings.h"
#include "scaling.h"
#include "forms/t_object.h"

class QEventLoop;
class QMenu;

namespace forms {

// The Qt side of a TForm: a top-level window built from its stored
// description. It owns the client
// area below the menu bar where the controls stand at their scaled places,
// with scroll bars whenever the window is smaller than the controls take. It
// applies the scaling rule (the screen's pixels per inch over 96 for the
// font, then the measured text height over 13 for every control's edges),
// the stored place and outer size, the tab order and the first focus, and
// the rules of closing and of the modal showing (window_rules.h). It knows
// nothing of what its controls are for.
class FormWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FormWindow(const FormDescription &description);
    ~FormWindow() override;

    // Told once, as the application creates the window's form.
    void setSurroundings(FormSurroundings surroundings);

    int ModalResult() const { return modalResult_; }
    void setModalResult(int result);

    // The pieces of the modal showing (showModally).
    static QPointer<QWidget> activeWindow();
    static void activate(const QPointer<QWidget> &window);
    void openModal();
    void scrollToTopLeft();
    void runModalLoop();
    bool shownModally() const;

    QWidget *clientArea() const { return clientArea_; }
    // The measured text height over the stored one.
    double scale() const { return scaling_.factor(); }

    // The context menu of the client area and of every control that has no
    // menu of its own; the context-menu key opens it at the client area's
    // top-left corner.
    void setContextMenu(QMenu *menu) { contextMenu_ = menu; }

    // The component the description created under `name`, or nullptr.
    TObject *component(const char *name) const { return components_.find(name); }

    void setVisible(bool visible) override;

    // Does ahead what the window's first showing needs: its labels fitted,
    // its pictures read, the style's polish, its native window made. The
    // main window asks every other window for it once the loop is idle after
    // its own first paint, so that a first opening costs what any other does
    // and the start pays for none of it.
    void prepareFirstShow();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void adopt(QWidget *control, int tabOrder);
    void setTabOrderAndFocus(const std::vector<QWidget *> &controls);
    // The system's colours, again whenever the application's palette changes.
    void applySystemColours();
    void colourControl(QWidget *control) const;
    void updateClientExtent();
    void fitPendingLabels();
    void bringIntoView(QWidget *control);
    void fitOuterSize();
    void becomeDialogOfMainWindow();
    void prepareOtherWindows();

    const FormDescription &description_;
    FormSurroundings surroundings_;
    ComponentRegistry components_;
    Scaling scaling_{1};
    QWidget *clientArea_;
    ReportedSizeFollower reportedSize_;
    QMenu *contextMenu_ = nullptr;
    QPalette outlinedPalette_;
    int modalResult_ = 0;
    QPointer<QEventLoop> modalLoop_;
    bool outerSizeFitted_ = false;
    bool firstPaintSeen_ = false;
};

}  // namespace forms
