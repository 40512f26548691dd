#include "failure_class.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "exception.h"

namespace forms {

std::string failureClassName(const std::exception &failure)
{
    if (const auto *known = dynamic_cast<const vychislon::Exception *>(&failure))
        return known->className();
    const char *mangled = typeid(failure).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

std::string_view failureMessage(const std::exception &failure)
{
    if (const auto *known = dynamic_cast<const vychislon::Exception *>(&failure))
        return known->message();
    return failure.what();
}

}  // namespace forms
