#pragma once

// core's integer conversions in the text type of the window: thin adapters, so that core alone
// decides how integers are read and written.

#include <QString>

QString IntToStr(qint64 value);
int StrToInt(const QString &text); // throws core::EConvertError
