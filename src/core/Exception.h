#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace core {

// The base of the runtime's errors; the message is UTF-8 text meant for the user. A message that
// quotes a text of the user's says where, so that the text can be shown apart from the words
// around it.
class Exception : public std::exception
{
public:
    // Bytes [begin, begin + size) of the message.
    struct Quote
    {
        std::size_t begin = 0;
        std::size_t size = 0;
    };

    explicit Exception(std::string message, std::optional<Quote> quoted = std::nullopt)
        : message_(std::move(message)), quoted_(quoted)
    {
    }
    const char *what() const noexcept override { return message_.c_str(); }
    const std::string &Message() const noexcept { return message_; }
    const std::optional<Quote> &Quoted() const noexcept { return quoted_; }

private:
    std::string message_;
    std::optional<Quote> quoted_;
};

// A text that is not a number of the kind asked for.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

} // namespace core
