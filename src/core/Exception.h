#pragma once

#include <exception>
#include <string>

namespace core {

// The base of the runtime's errors; the message is UTF-8 text meant for the user.
class Exception : public std::exception
{
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char *what() const noexcept override { return message_.c_str(); }
    const std::string &Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text that is not a number of the kind asked for.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

} // namespace core
