#include "ApplicationTexts.h"

QString TitleFromExecutable(const QString &filePath)
{
    const QString fileName = filePath.mid(filePath.lastIndexOf(u'/') + 1);
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}
