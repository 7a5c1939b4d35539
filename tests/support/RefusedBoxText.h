#pragma once

// What the error box says of an x text that is no whole number, for a text short enough to be
// shown whole: the text, set apart from the box's own words by Unicode isolates.

#include <QString>

inline QString RefusedBoxText(const QString &shownText)
{
    return QStringLiteral("'\u2068") + shownText +
           QStringLiteral("\u2069' is not a valid integer value.");
}
