#include "error_text.h"

namespace forms {

std::string errorBoxText(std::string_view message)
{
    const bool addFullStop = !message.empty() && static_cast<unsigned char>(message.back()) > '.';
    std::string shown;
    shown.reserve(message.size() + 1);  // one allocation, whatever the message's length
    shown = message;
    if (addFullStop)
        shown += '.';
    return shown;
}

}  // namespace forms
