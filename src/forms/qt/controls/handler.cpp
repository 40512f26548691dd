#include "forms/handler.h"

#include "button_widget.h"
#include "label_widget.h"
#include "menu_peers.h"

namespace forms {

namespace {

template <class Source, class Signal>
void connectCatching(Source *source, Signal signal, TObject *sender, std::function<void(TObject *)> handler)
{
    QObject::connect(source, signal, source, catchingClick(sender, std::move(handler)));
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
