#include "IntegerText.h"

#include "Exception.h"

#include <charconv>

namespace rtl {

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}

std::int32_t StrToInt(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

} // namespace rtl
