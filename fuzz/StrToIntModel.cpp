#include "StrToIntModel.h"

#include "core/Exception.h"
#include "core/IntegerText.h"

#include <algorithm>

namespace model {
namespace {

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int DigitValue(char c)
{
    if (IsDecimalDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

std::string_view WithoutLeadingZeros(std::string_view digits)
{
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// Small enough by construction: at most 10 significant digits reach here.
std::int64_t ValueOf(std::string_view digits, int base)
{
    std::int64_t value = 0;
    for (const char c : digits)
        value = value * base + DigitValue(c);
    return value;
}

} // namespace

std::optional<std::int32_t> StrToInt(std::string_view text)
{
    // Step by step, each step on what is left of the text.
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);

    bool negative = false;
    if (StartsWith(rest, "+") || StartsWith(rest, "-")) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    bool hex = true;
    if (StartsWith(rest, "0x") || StartsWith(rest, "0X"))
        rest.remove_prefix(2);
    else if (StartsWith(rest, "$") || StartsWith(rest, "x") || StartsWith(rest, "X"))
        rest.remove_prefix(1);
    else
        hex = false;

    // What is left must be all digits of the base, at least one of them.
    if (rest.empty())
        return std::nullopt;
    if (!std::all_of(rest.begin(), rest.end(), hex ? IsHexDigit : IsDecimalDigit))
        return std::nullopt;

    const std::string_view significant = WithoutLeadingZeros(rest);
    if (hex) {
        if (significant.size() > 8)
            return std::nullopt;
        std::int64_t value = ValueOf(significant, 16); // 0 .. 2^32 - 1
        if (value >= 0x80000000LL)                     // the pattern read as signed
            value -= 0x100000000LL;
        if (negative)
            value = -value;
        if (value == 0x80000000LL) // only -(-2^31) gets here; it wraps back
            value = -0x80000000LL;
        return static_cast<std::int32_t>(value);
    }

    if (significant.size() > 10)
        return std::nullopt;
    std::int64_t value = ValueOf(significant, 10);
    if (negative)
        value = -value;
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string NotAnIntegerMessage(std::string_view text)
{
    // Appended, not "'" + std::string(text): GCC 12 at -O3 warns of that, falsely, as overlapping.
    std::string message(1, '\'');
    message.append(text).append("' is not a valid integer value");
    return message;
}

std::string CompareWithCore(std::string_view text)
{
    const std::optional<std::int32_t> expected = StrToInt(text);
    try {
        const std::int32_t actual = core::StrToInt(text);
        if (!expected)
            return "core accepted it as " + std::to_string(actual) + ", the model rejects it";
        if (actual != *expected)
            return "core read " + std::to_string(actual) + ", the model " +
                   std::to_string(*expected);
    } catch (const core::EConvertError &e) {
        if (expected)
            return "core rejected it, the model reads " + std::to_string(*expected);
        if (e.Message() != NotAnIntegerMessage(text))
            return "core's message differs: " + e.Message();
    }
    // Read as UTF-16, byte by byte widened, the text must give the same; no character outside
    // ASCII can be part of an integer, in either width.
    const std::u16string wide(text.begin(), text.end());
    if (core::ReadInt(wide) != expected)
        return "core's reading of the UTF-16 text differs from the model's";
    // Whatever core reads, it must also write back and read again unchanged.
    if (expected && core::StrToInt(core::IntToStr(*expected)) != *expected)
        return "the value does not survive IntToStr and StrToInt";
    return {};
}

} // namespace model
