#pragma once

#include <QString>

#include <exception>
#include <optional>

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

// Where a message quotes a text of the user's: UTF-16 units [begin, end).
struct QuotedStretch
{
    qsizetype begin;
    qsizetype end;
};

// The text of an error box, to be shown as plain text: the message shortened for the box, with a
// full stop appended unless it already ends in one or in another character whose code lies below
// that of ".". The user's text, so that it cannot rewrite the words around it, is set apart by
// Unicode isolates (U+2068 ... U+2069, added after shortening, the cut inside them), and every C0
// control character and DEL is shown as its symbol ("␀" U+2400 ... "␡" U+2421), the line
// separator U+2028 as "␤" (U+2424), so that none breaks the line, leaves a gap or is lost.
QString ErrorBoxText(const QString &message, std::optional<QuotedStretch> quoted = std::nullopt);

// The text of the error box for `error`, with the text that a runtime error quotes set apart.
QString ErrorBoxText(const std::exception &error);
