#include "IntegerText.h"

#include "Exception.h"

namespace core {
namespace {

// The only place that allocates: the valid path never gets here.
[[noreturn, gnu::noinline]] void ThrowNotAnInteger(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 32);
    message += '\'';
    message += text;
    message += "' is not a valid integer value";
    throw EConvertError(std::move(message), Exception::Quote{1, text.size()});
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

constexpr int MaxHexDigits = 8;
constexpr std::uint32_t MaxPositive = 2147483647u;

} // namespace

// One pass, stopping at the first character that decides the text is invalid: a character that
// is not a digit, a ninth significant hex digit, or a decimal value past the range. Only leading
// blanks and leading zeros can make a valid text long.
std::int32_t StrToInt(std::string_view text)
{
    const char *p = text.data();
    const char *const end = p + text.size();

    while (p != end && *p == ' ')
        ++p;

    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end)
        ThrowNotAnInteger(text);

    bool hex = false;
    if (*p == '$' || *p == 'x' || *p == 'X') {
        hex = true;
        p += 1;
    } else if (*p == '0' && end - p >= 2 && (p[1] == 'x' || p[1] == 'X')) {
        hex = true;
        p += 2;
    }
    if (p == end) // a prefix or a sign without digits
        ThrowNotAnInteger(text);

    // Leading zeros are not significant, in either base, and there may be any number of them.
    while (p != end && *p == '0')
        ++p;

    if (hex) {
        std::uint32_t bits = 0;
        for (int significant = 1; p != end; ++p, ++significant) {
            const int digit = HexDigitValue(*p);
            if (digit < 0 || significant > MaxHexDigits)
                ThrowNotAnInteger(text);
            bits = bits << 4 | static_cast<std::uint32_t>(digit);
        }
        // The digits are a bit pattern; "-" negates it modulo 2^32, so -$80000000 stays INT32_MIN.
        if (negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }

    // The magnitude may reach 2^31 only for a negative number.
    const std::uint32_t limit = negative ? MaxPositive + 1 : MaxPositive;
    std::uint32_t magnitude = 0;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9)
            ThrowNotAnInteger(text);
        if (magnitude > (limit - digit) / 10)
            ThrowNotAnInteger(text);
        magnitude = magnitude * 10 + digit;
    }
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

} // namespace core
