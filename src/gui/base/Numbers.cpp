#include "Numbers.h"

#include "core/IntegerText.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {
// An error quotes a long text by this many characters of its beginning and of its end, far more
// than an error box shows of either, so that a refused text costs a message of its own size only
// when it is short.
constexpr qsizetype QuotedEnd = 64;

QString Quoted(const QString &text)
{
    if (text.size() <= 2 * QuotedEnd + 1)
        return text;
    qsizetype headEnd = QuotedEnd;
    qsizetype tailStart = text.size() - QuotedEnd;
    if (text[headEnd - 1].isHighSurrogate())
        --headEnd;
    if (text[tailStart].isLowSurrogate())
        ++tailStart;
    return text.first(headEnd) + u'…' + text.sliced(tailStart);
}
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
    // Read where the text lies: a copy in UTF-8 cost more than the reading of a long text.
    const std::optional<std::int32_t> value =
        core::ReadInt(std::u16string_view(reinterpret_cast<const char16_t *>(text.constData()),
                                          static_cast<std::size_t>(text.size())));
    if (!value)
        core::NotAnInteger(Quoted(text).toStdString());
    return *value;
}
