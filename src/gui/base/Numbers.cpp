#include "Numbers.h"

#include "core/IntegerText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
// Every valid text that is not padded with blanks or zeros fits, sign and prefix included.
constexpr qsizetype ShortText = 16;
} // namespace

QString IntToStr(qint64 value)
{
    const core::DecimalDigits digits(value);
    const std::string_view written = digits.View();
    QString text(static_cast<qsizetype>(written.size()), Qt::Uninitialized);
    std::copy(written.begin(), written.end(), text.data());
    return text;
}

int StrToInt(const QString &text)
{
    // A short ASCII text is narrowed on the stack; any other goes through UTF-8, so that an
    // error names it as written.
    if (text.size() <= ShortText) {
        std::array<char, ShortText> narrow;
        char16_t all = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            all |= c;
            narrow[i] = static_cast<char>(c);
        }
        if (all < 0x80)
            return core::StrToInt(std::string_view(narrow.data(), text.size()));
    }
    return core::StrToInt(text.toStdString());
}
