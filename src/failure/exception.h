#pragma once

// The base of every failure the program reports, shared by the calculation
// core and the component layer, and so free of both.

#include <exception>
#include <string>

namespace vychislon {

// A failure carrying the exact message the user is shown; className() names
// the class for reports that show it (the start-up report and the batch
// driver), never the ordinary error box.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string &message() const noexcept { return message_; }
    const char *what() const noexcept override { return message_.c_str(); }
    virtual const char *className() const noexcept { return "Exception"; }

private:
    std::string message_;
};

}  // namespace vychislon
