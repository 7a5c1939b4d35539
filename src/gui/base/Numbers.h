#pragma once

// core's integer conversions in the text type of the window: thin adapters, so that core alone
// decides how integers are read and written.

#include <QString>

QString IntToStr(qint64 value);
// Throws core::EConvertError, whose message quotes a text of more than 129 characters by its first
// and last 64 around "…".
int StrToInt(const QString &text);
