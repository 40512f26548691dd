#include "window/form_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>
#include <algorithm>

#include "controls/bit_btn_peer.h"
#include "window/described_font.h"
#include "controls/image_peer.h"
#include "window/form_builder.h"
#include "controls/label_peer.h"
#include "controls/edit_peer.h"
#include "controls/radio_group_accessible.h"
#include "window/system_colours.h"
#include "tab_order.h"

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
    for (EditPeer *field : clientArea_->findChildren<EditPeer *>(Qt::FindDirectChildrenOnly))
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
    fitPendingLabels();
    for (ImagePeer *image : clientArea_->findChildren<ImagePeer *>(Qt::FindDirectChildrenOnly))
        image->readPendingPicture();
    for (BitBtnPeer *button : clientArea_->findChildren<BitBtnPeer *>(Qt::FindDirectChildrenOnly))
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

// The labels fit their texts only when their window is prepared or first
// shown, so that a window never shown never loads their fonts; the client
// area's extent takes their fitted sizes before the scroll area lays it out.
void FormWindow::fitPendingLabels()
{
    for (LabelPeer *label : clientArea_->findChildren<LabelPeer *>(Qt::FindDirectChildrenOnly))
        label->fitPendingText();
    updateClientExtent();
}

void FormWindow::setVisible(bool visible)
{
    if (visible && !isVisible())
        fitPendingLabels();
    QMainWindow::setVisible(visible);
}

void FormWindow::setModalResult(int result)
{
    modalResult_ = result;
    if (result != 0 && modalLoop_)
        modalLoop_->quit();
}

}  // namespace forms
