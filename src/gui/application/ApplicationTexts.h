#pragma once

#include <QString>

#include <exception>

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

// The message of an error, whole: the runtime's errors carry its length, so that a NUL in a
// text that they quote does not end it; any other error gives what() up to its first NUL.
QString ErrorMessage(const std::exception &error);

// The text of an error box: the message shortened for the box, with a full stop appended
// unless it already ends in one or in another character whose code lies below that of ".",
// and every NUL shown as the symbol "␀" (U+2400).
QString ErrorBoxText(const QString &message);
