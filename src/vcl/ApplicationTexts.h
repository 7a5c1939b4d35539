#pragma once

#include <QString>

// The application's title: the executable's file name cut before its first ".", with every
// character after the first in lower case ("SQUARES" -> "Squares", "sq.x.y" -> "sq").
QString TitleFromExecutable(const QString &filePath);

// The text of an error box: the message, with a full stop appended unless it already ends
// in one or in another character whose code lies below that of ".".
QString ErrorBoxText(const QString &message);
