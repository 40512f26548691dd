#include "handler.h"

#include <exception>

#include "t_application.h"

namespace forms {

std::function<void()> catchingClick(TObject *sender, std::function<void(TObject *)> handler)
{
    return [sender, handler = std::move(handler)] {
        try {
            handler(sender);
        } catch (const std::exception &failure) {
            Application->showException(failure);
        }
    };
}

}  // namespace forms
