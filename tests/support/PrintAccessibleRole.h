#pragma once

// Failures name accessible roles: gtest would print the number.

#include <QAccessible>
#include <QMetaEnum>

#include <ostream>

inline void PrintTo(QAccessible::Role role, std::ostream *os)
{
    const char *name = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    *os << (name ? name : "role ") << (name ? "" : std::to_string(role));
}
