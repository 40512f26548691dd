#include "window/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "controls/bit_btn_widget.h"
#include "window/described_font.h"
#include "controls/image_widget.h"
#include "window/form_builder.h"
#include "controls/label_widget.h"
#include "controls/edit_widget.h"
#include "focus_into_view.h"
#include "controls/radio_group_accessible.h"
#include "window/system_colours.h"
#include "tab_order.h"
#include "window_rules.h"

namespace forms {

FormWindow::FormWindow(const FormDescription &description)
    : description_(description), clientArea_(new QWidget), reportedSize_(this)
{
    setWindowTitle(QString::fromUtf8(description.caption));

    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : description.pixelsPerInch;
    const QFont font = describedFont(description.font, Scaling::ofWindowFont(dpi, description));
    clientArea_->setFont(font);
    scaling_ = Scaling::ofControls(QFontMetrics(font).height(), description);

    if (description.radioGroupName)
        nameRadioGroup(clientArea_, QString::fromUtf8(description.radioGroupName));
    clientArea_->setAutoFillBackground(true);
    applySystemColours();
    clientArea_->installEventFilter(this);

    auto *scrollArea = new QScrollArea(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(clientArea_);
    setCentralWidget(scrollArea);

    move(description.outer.left, description.outer.top);
    resize(description.outer.width, description.outer.height);

    std::vector<QWidget *> controls;
    for (const ControlDescription &row : description.controls) {
        CreatedControl control = createControl(row, clientArea_, scaling_);
        adopt(control.widget, row.tabOrder);
        controls.push_back(control.widget);
        components_.add(row.name, std::move(control.component));
    }
    CreatedMenus menus = createMenus(description, this);
    for (auto &[name, component] : menus.components)
        components_.add(name, std::move(component));
    contextMenu_ = menus.popup;
    setTabOrderAndFocus(controls);
}

FormWindow::~FormWindow() = default;

void FormWindow::setSurroundings(FormSurroundings surroundings)
{
    surroundings_ = std::move(surroundings);
    for (EditWidget *field : clientArea_->findChildren<EditWidget *>(Qt::FindDirectChildrenOnly))
        field->setDecimalSeparator(surroundings_.decimalSeparator);
}

void FormWindow::applySystemColours()
{
    const QPalette system = QApplication::palette();
    clientArea_->setPalette(clientAreaPalette(system));
    outlinedPalette_ = outlinedControlPalette(system, *clientArea_->style());
    for (QWidget *control : clientArea_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        colourControl(control);
}

// Labels and pictures draw no outline and keep the client area's colours.
void FormWindow::colourControl(QWidget *control) const
{
    if (!qobject_cast<QLabel *>(control))
        control->setPalette(outlinedPalette_);
}

void FormWindow::adopt(QWidget *control, int tabOrder)
{
    control->installEventFilter(this);
    colourControl(control);
    if (tabOrder < 0)
        control->setFocusPolicy(Qt::NoFocus);
    updateClientExtent();
}

// The radio buttons, Qt's exclusive buttons of one parent, are the group
// already; each keeps the tab stop at the checked one itself.
void FormWindow::setTabOrderAndFocus(const std::vector<QWidget *> &controls)
{
    const std::vector<FocusStop> stops = keyboardOrder(description_);
    for (std::size_t i = 1; i < stops.size(); ++i)
        setTabOrder(controls[stops[i - 1].control], controls[stops[i].control]);
    const auto first = std::find_if(stops.begin(), stops.end(), [](const FocusStop &stop) { return stop.tabStop; });
    if (first != stops.end())
        controls[first->control]->setFocus(Qt::OtherFocusReason);
}

void FormWindow::updateClientExtent()
{
    QRect extent;
    for (const QWidget *child : clientArea_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        extent |= child->geometry();
    clientArea_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

QPointer<QWidget> FormWindow::activeWindow()
{
    return QApplication::activeWindow();
}

void FormWindow::activate(const QPointer<QWidget> &window)
{
    if (window)
        window->activateWindow();
}

void FormWindow::openModal()
{
    setWindowModality(Qt::ApplicationModal);
    becomeDialogOfMainWindow();
    show();
}

void FormWindow::scrollToTopLeft()
{
    auto *scrollArea = static_cast<QScrollArea *>(centralWidget());
    scrollArea->horizontalScrollBar()->setValue(0);
    scrollArea->verticalScrollBar()->setValue(0);
}

bool FormWindow::shownModally() const
{
    return modalLoop_ != nullptr;
}

void FormWindow::runModalLoop()
{
    raise();
    activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    hide();
}

// A dialog for the desktop, transient for the main window, so that the
// program keeps one taskbar entry; X11 marks only dialogs transient. It
// keeps the frame of a window: title, system menu, minimise, maximise.
void FormWindow::becomeDialogOfMainWindow()
{
    const FormWindow *main = surroundings_.mainWindow;
    if (!main || main == this)
        return;
    if (windowType() != Qt::Dialog)
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint);
    winId();
    windowHandle()->setTransientParent(main->windowHandle());
}

void FormWindow::prepareFirstShow()
{
    if (isVisible())
        return;
    for (LabelWidget *label : clientArea_->findChildren<LabelWidget *>(Qt::FindDirectChildrenOnly))
        label->fitPendingText();
    updateClientExtent();
    for (ImageWidget *image : clientArea_->findChildren<ImageWidget *>(Qt::FindDirectChildrenOnly))
        image->readPendingPicture();
    for (BitBtnWidget *button : clientArea_->findChildren<BitBtnWidget *>(Qt::FindDirectChildrenOnly))
        button->readPendingPicture();
    ensurePolished();
    becomeDialogOfMainWindow();
}

void FormWindow::prepareOtherWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<FormWindow *>(window);
        if (form && form != this)
            form->prepareFirstShow();
    }
}

// The labels fit their texts only now, so that a window never shown never
// loads their fonts; the client area's extent takes their fitted sizes before
// the scroll area lays it out for the first show.
void FormWindow::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        for (LabelWidget *label : clientArea_->findChildren<LabelWidget *>(Qt::FindDirectChildrenOnly))
            label->fitPendingText();
        updateClientExtent();
    }
    QMainWindow::setVisible(visible);
}

void FormWindow::setModalResult(int result)
{
    modalResult_ = result;
    if (result != 0 && modalLoop_)
        modalLoop_->quit();
}

// A window that does not hide stays as it is: the main one until the loop
// has ended.
void FormWindow::closeEvent(QCloseEvent *event)
{
    if (closingHides(*this, surroundings_))
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

bool FormWindow::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        fitOuterSize();
        break;
    case QEvent::ApplicationPaletteChange:
        applySystemColours();
        break;
    default:
        break;
    }
    return handled;
}

// The stored size is the outer one. A window manager's frame is known only
// once the window is mapped, so the client size is shrunk by it then, once.
// The window manager may refuse it and keep a size of its own, which
// reportedSize_ then gives the widget.
void FormWindow::fitOuterSize()
{
    if (outerSizeFitted_ || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.isNull())
        return;
    outerSizeFitted_ = true;
    resize(QSize(description_.outer.width, description_.outer.height) - frame);
}

namespace {

// The arrows in the radio group move the focus as Tab does.
FocusMove focusMoveOf(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: return FocusMove::Keyboard;
    case Qt::MouseFocusReason: return FocusMove::Mouse;
    default: return FocusMove::Window;
    }
}

}  // namespace

// The scroll area's own bringing into view, for Tab alone, keeps a margin
// around the control and shows a text field's caret only; this shows the
// whole control as the Windows side does.
void FormWindow::bringIntoView(QWidget *control)
{
    auto *scrollArea = static_cast<QScrollArea *>(centralWidget());
    const QSize view = scrollArea->viewport()->size();
    const QRect place = control->geometry();
    QScrollBar *horizontal = scrollArea->horizontalScrollBar();
    QScrollBar *vertical = scrollArea->verticalScrollBar();
    horizontal->setValue(scrolledToShow(horizontal->value(), place.left(), place.right() + 1, view.width()));
    vertical->setValue(scrolledToShow(vertical->value(), place.top(), place.bottom() + 1, view.height()));
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Painted before its controls, in the same pass, which the timer waits out.
    if (event->type() == QEvent::Paint && watched == clientArea_ && !firstPaintSeen_ &&
        surroundings_.mainWindow == this) {
        firstPaintSeen_ = true;
        QTimer::singleShot(0, this, &FormWindow::prepareOtherWindows);
    }
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        if (watched != clientArea_)
            updateClientExtent();
    } else if (event->type() == QEvent::FocusIn && watched != clientArea_) {
        // The focus that the window gives when it opens leaves it at its top-left.
        if (bringsIntoView(focusMoveOf(static_cast<QFocusEvent *>(event)->reason())))
            bringIntoView(static_cast<QWidget *>(watched));
    } else if (event->type() == QEvent::ContextMenu && watched == clientArea_ && contextMenu_) {
        // Requests reach the client area from every control that has no menu
        // of its own; the text fields accept theirs on the way.
        // The key opens it at the corner of the part of the client area in
        // view (the scroll area's viewport), wherever it is scrolled to.
        auto *request = static_cast<QContextMenuEvent *>(event);
        contextMenu_->popup(request->reason() == QContextMenuEvent::Keyboard
                                ? clientArea_->parentWidget()->mapToGlobal(QPoint(0, 0))
                                : request->globalPos());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace forms
