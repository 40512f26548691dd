#include "web_address.h"

namespace forms {

std::string withWebScheme(std::string_view address)
{
    const bool hasScheme = address.find("://") != std::string_view::npos;
    return hasScheme ? std::string(address) : "http://" + std::string(address);
}

}  // namespace forms
