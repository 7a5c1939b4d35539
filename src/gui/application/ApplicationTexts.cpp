#include "ApplicationTexts.h"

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

QString ErrorBoxText(const QString &message)
{
    const QString shown = ShortenedForErrorBox(message);
    if (!shown.isEmpty() && shown.back() > u'.')
        return shown + u'.';
    return shown;
}
