#include "ApplicationTexts.h"

#include "core/Exception.h"

QString TitleFromExecutable(const QString &filePath)
{
    const QString fileName = filePath.mid(filePath.lastIndexOf(u'/') + 1);
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ShortenedForErrorBox(const QString &message)
{
    if (message.size() <= ErrorBoxMessageLimit)
        return message;
    qsizetype headEnd = (ErrorBoxMessageLimit - 1) / 2;
    qsizetype tailStart = message.size() - (ErrorBoxMessageLimit - 1 - headEnd);
    if (message[headEnd - 1].isHighSurrogate())
        --headEnd;
    if (message[tailStart].isLowSurrogate())
        ++tailStart;
    return message.first(headEnd) + u'…' + message.sliced(tailStart);
}

QString ErrorMessage(const std::exception &error)
{
    if (const auto *exception = dynamic_cast<const core::Exception *>(&error))
        return QString::fromStdString(exception->Message());
    return QString::fromUtf8(error.what());
}

QString ErrorBoxText(const QString &message)
{
    QString shown = ShortenedForErrorBox(message);
    if (!shown.isEmpty() && shown.back() > u'.')
        shown += u'.';
    // A NUL would not show at all; its symbol does.
    return shown.replace(QChar(u'\0'), QChar(u'\u2400'));
}
