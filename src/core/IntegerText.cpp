#include "IntegerText.h"

#include "Exception.h"

#include <cstring>

namespace core {

// The only place that allocates: the valid path never gets here.
[[noreturn, gnu::noinline]] void NotAnInteger(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 32);
    message += '\'';
    message += text;
    message += "' is not a valid integer value";
    throw EConvertError(std::move(message), Exception::Quote{1, text.size()});
}

namespace {

// The code of a character of either width, unsigned, so that no character below '0' passes for a
// digit.
unsigned Code(char c)
{
    return static_cast<unsigned char>(c);
}

unsigned Code(char16_t c)
{
    return c;
}

int HexDigitValue(unsigned c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Skips the run of `c` that starts at p, a machine word at a time: the leading blanks or zeros of
// a long valid text are all of it but its last few characters.
template <class Char> const Char *SkipRun(const Char *p, const Char *const end, Char c)
{
    constexpr std::size_t PerWord = sizeof(std::uint64_t) / sizeof(Char);
    std::uint64_t run = 0;
    for (std::size_t i = 0; i < PerWord; ++i)
        run = run << (8 * sizeof(Char)) | Code(c);
    for (; static_cast<std::size_t>(end - p) >= PerWord; p += PerWord) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (word != run)
            break;
    }
    while (p != end && *p == c)
        ++p;
    return p;
}

constexpr int MaxHexDigits = 8;
constexpr std::uint32_t MaxPositive = 2147483647u;

// One pass, stopping at the first character that decides the text is invalid: a character that
// is not a digit, a ninth significant hex digit, or a decimal value past the range. Only leading
// blanks and leading zeros can make a valid text long.
template <class Char> std::optional<std::int32_t> Read(std::basic_string_view<Char> text)
{
    const Char *p = text.data();
    const Char *const end = p + text.size();

    p = SkipRun(p, end, Char{' '});

    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end)
        return std::nullopt;

    bool hex = false;
    if (*p == '$' || *p == 'x' || *p == 'X') {
        hex = true;
        p += 1;
    } else if (*p == '0' && end - p >= 2 && (p[1] == 'x' || p[1] == 'X')) {
        hex = true;
        p += 2;
    }
    if (p == end) // a prefix or a sign without digits
        return std::nullopt;

    // Leading zeros are not significant, in either base, and there may be any number of them.
    p = SkipRun(p, end, Char{'0'});

    if (hex) {
        std::uint32_t bits = 0;
        for (int significant = 1; p != end; ++p, ++significant) {
            const int digit = HexDigitValue(Code(*p));
            if (digit < 0 || significant > MaxHexDigits)
                return std::nullopt;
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
        const unsigned digit = Code(*p) - unsigned{'0'};
        if (digit > 9)
            return std::nullopt;
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    if (const std::optional<std::int32_t> value = Read(text))
        return *value;
    NotAnInteger(text);
}

std::optional<std::int32_t> ReadInt(std::u16string_view text)
{
    return Read(text);
}

} // namespace core
