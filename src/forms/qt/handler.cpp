#include "handler.h"

#include <exception>

#include "button_widget.h"
#include "label_widget.h"
#include "menu_peers.h"
#include "t_application.h"

namespace forms {

namespace {

template <class Source, class Signal>
void connectCatching(Source *source, Signal signal, TObject *sender, std::function<void(TObject *)> handler)
{
    QObject::connect(source, signal, source, [sender, handler = std::move(handler)] {
        try {
            handler(sender);
        } catch (const std::exception &failure) {
            Application->showException(failure);
        }
    });
}

}  // namespace

void onClick(TButton *control, std::function<void(TObject *)> handler)
{
    connectCatching(control->peer(), &QAbstractButton::clicked, control, std::move(handler));
}

void onClick(TLabel *control, std::function<void(TObject *)> handler)
{
    connectCatching(control->peer(), &LabelWidget::clicked, control, std::move(handler));
}

void onClick(TMenuItem *control, std::function<void(TObject *)> handler)
{
    connectCatching(control->peer()->action(), &QAction::triggered, control, std::move(handler));
}

}  // namespace forms
