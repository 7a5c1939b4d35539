#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// How an integer is written: decimal digits with a leading "-" for negative values, no "+",
// no leading zeros, no grouping. The digits are written into the object itself, so that a
// caller can wrap them in its own string type without a detour through std::string.
class DecimalDigits
{
public:
    explicit DecimalDigits(std::int64_t value)
        // Cannot fail: the buffer holds the longest value.
        : size_(static_cast<std::size_t>(
              std::to_chars(digits_.data(), digits_.data() + digits_.size(), value).ptr -
              digits_.data()))
    {
    }
    std::string_view View() const { return {digits_.data(), size_}; }

private:
    std::array<char, 20> digits_; // room for "-9223372036854775808"
    std::size_t size_;
};

inline std::string IntToStr(std::int64_t value)
{
    return std::string(DecimalDigits(value).View());
}

// Reads a signed 32-bit integer: leading spaces skipped, one optional sign, then either
// decimal digits or a hexadecimal number after "$", "x", "X", "0x" or "0X"; nothing may
// follow. Throws EConvertError "'<text>' is not a valid integer value", quoting the text,
// otherwise.
std::int32_t StrToInt(std::string_view text);

// The same reading of a UTF-16 text, where it lies: nothing when it is not an integer, for the
// caller to throw NotAnInteger with the text in UTF-8, or as much of it as it means to quote.
std::optional<std::int32_t> ReadInt(std::u16string_view text);

// Throws the error StrToInt throws for `text`.
[[noreturn]] void NotAnInteger(std::string_view text);

} // namespace core
