#include "forms/handler.h"

#include <exception>

#include "show_failure.h"

namespace forms {

std::function<void()> catchingClick(TObject *sender, std::function<void(TObject *)> handler)
{
    return [sender, handler = std::move(handler)] {
        try {
            handler(sender);
        } catch (const std::exception &failure) {
            showFailure(failure);
        }
    };
}

}  // namespace forms
