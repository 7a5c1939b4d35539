#pragma once

// Failures show texts as texts: gtest would print a QString as a list of raw characters.

#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
