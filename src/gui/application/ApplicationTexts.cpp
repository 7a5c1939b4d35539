#include "ApplicationTexts.h"

#include "core/Exception.h"

QString TitleFromExecutable(const QString &filePath)
{
    const QString fileName = filePath.mid(filePath.lastIndexOf(u'/') + 1);
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

namespace {

// What a long message loses: the characters [headEnd, tailStart), shown as "…".
struct Cut
{
    qsizetype headEnd;
    qsizetype tailStart;
};

std::optional<Cut> CutForErrorBox(const QString &message)
{
    if (message.size() <= ErrorBoxMessageLimit)
        return std::nullopt;
    qsizetype headEnd = (ErrorBoxMessageLimit - 1) / 2;
    qsizetype tailStart = message.size() - (ErrorBoxMessageLimit - 1 - headEnd);
    if (message[headEnd - 1].isHighSurrogate())
        --headEnd;
    if (message[tailStart].isLowSurrogate())
        ++tailStart;
    return Cut{headEnd, tailStart};
}

// Where the place `at` between two characters of a message lies in its shortened form. Within
// what was cut, the start of a stretch goes before the "…", its end after it.
qsizetype ShortenedPlace(qsizetype at, const std::optional<Cut> &cut, bool endOfStretch)
{
    if (!cut || at <= cut->headEnd)
        return at;
    if (at >= cut->tailStart)
        return cut->headEnd + 1 + (at - cut->tailStart);
    return endOfStretch ? cut->headEnd + 1 : cut->headEnd;
}

constexpr QChar FirstStrongIsolate(u'\u2068');
constexpr QChar PopDirectionalIsolate(u'\u2069');

QChar Visible(QChar character)
{
    const char16_t code = character.unicode();
    if (code < u' ')
        return QChar(u'\u2400' + code);
    if (code == u'\x7f')
        return QChar(u'\u2421');
    if (character == QChar::LineSeparator)
        return QChar(u'\u2424');
    return character;
}

} // namespace

QString ShortenedForErrorBox(const QString &message)
{
    const std::optional<Cut> cut = CutForErrorBox(message);
    if (!cut)
        return message;
    return message.first(cut->headEnd) + u'…' + message.sliced(cut->tailStart);
}

QString ErrorMessage(const std::exception &error)
{
    if (const auto *exception = dynamic_cast<const core::Exception *>(&error))
        return QString::fromStdString(exception->Message());
    return QString::fromUtf8(error.what());
}

QString ErrorBoxText(const QString &message, std::optional<QuotedStretch> quoted)
{
    const std::optional<Cut> cut = CutForErrorBox(message);
    QString shown = ShortenedForErrorBox(message);
    const bool fullStop = !shown.isEmpty() && shown.back() > u'.';
    for (QChar &character : shown)
        character = Visible(character);
    if (quoted) {
        shown.insert(ShortenedPlace(quoted->end, cut, true), PopDirectionalIsolate);
        shown.insert(ShortenedPlace(quoted->begin, cut, false), FirstStrongIsolate);
    }
    if (fullStop)
        shown += u'.';
    return shown;
}

QString ErrorBoxText(const std::exception &error)
{
    const auto *exception = dynamic_cast<const core::Exception *>(&error);
    if (!exception || !exception->Quoted())
        return ErrorBoxText(ErrorMessage(error));
    // The quote's bytes become UTF-16 units: counted from the start and, as the quoted text may
    // be long, from the end.
    const std::string &bytes = exception->Message();
    const core::Exception::Quote quote = *exception->Quoted();
    const std::size_t quoteEnd = quote.begin + quote.size;
    const QString message = QString::fromStdString(bytes);
    const qsizetype begin = QString::fromUtf8(bytes.data(), qsizetype(quote.begin)).size();
    const qsizetype after =
        QString::fromUtf8(bytes.data() + quoteEnd, qsizetype(bytes.size() - quoteEnd)).size();
    return ErrorBoxText(message, QuotedStretch{begin, message.size() - after});
}
