#pragma once

// The runtime's conversions and random numbers, in the text type of the window.

#include "rtl/Exception.h"
#include "rtl/Random.h"

#include <QString>

QString IntToStr(qint64 value);
int StrToInt(const QString &text); // throws EConvertError

using rtl::EConvertError;
using rtl::Exception;
using rtl::Random;
using rtl::Randomize;
