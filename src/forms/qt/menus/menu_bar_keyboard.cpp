#include "menus/menu_bar_keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>

namespace forms {

namespace {

// Qt's menu bar has the whole keyboard mode (highlight, arrows, Enter, Esc
// and the lone Alt press) but leaves it to the style, and some styles switch
// it off. Such a bar gets an instance of the application's style of its own
// with the mode on.
class KeyboardNavigableStyle : public QProxyStyle {
public:
    KeyboardNavigableStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Sees every key press in the bar's window before the focused control does.
class MenuBarKeyboard : public QObject {
public:
    explicit MenuBarKeyboard(QMenuBar *bar) : QObject(bar), bar_(bar)
    {
        if (!bar->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, bar)) {
            auto *style = new KeyboardNavigableStyle;
            style->setParent(this);
            bar->setStyle(style);
        }
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
            static_cast<QWidget *>(watched)->window() != bar_->window())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
            if (!key->isAutoRepeat())  // a held F10 would flicker in and out
                toggleKeyboardMode();
            return true;
        }
        // No menu has an access key, so Alt with a key that would type opens
        // none and types nothing. Ctrl with Alt is AltGr on some keyboards.
        const bool alt = (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
        return alt && !key->text().isEmpty() && key->text().front().isPrint();
    }

private:
    // The bar switches its keyboard mode on the release of a lone Alt press,
    // which it watches on its window; F10 hands it the same press and
    // release. The events carry the modifiers from before each, as the window
    // system sends them (a modifier key's event reports its own key flipped).
    void toggleKeyboardMode()
    {
        QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(bar_->window(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(bar_->window(), &release);
    }

    QMenuBar *bar_;
};

}  // namespace

void installMenuBarKeyboard(QMenuBar *bar)
{
    new MenuBarKeyboard(bar);
}

}  // namespace forms
