#pragma once

#include <QString>

// The application's title: the executable's file name cut before its first ".", with every
// character after the first in lower case ("SQUARES" -> "Squares", "sq.x.y" -> "sq").
QString TitleFromExecutable(const QString &filePath);

// The most characters of a message that an error box shows. A line that Qt's box cannot break
// is cut off at the box's edge, and the box is at most as wide as the screen; a longer message
// is cut in the middle, where the box breaks it, and each half of 60 characters then fits one
// line even on a screen 800 pixels wide.
constexpr qsizetype ErrorBoxMessageLimit = 120;

// `message` as an error box shows it: a message longer than ErrorBoxMessageLimit keeps its
// beginning and its end, with "…" between them, and never splits a character made of two
// UTF-16 units.
QString ShortenedForErrorBox(const QString &message);

// The text of an error box: the message shortened for the box, with a full stop appended
// unless it already ends in one or in another character whose code lies below that of ".".
QString ErrorBoxText(const QString &message);
