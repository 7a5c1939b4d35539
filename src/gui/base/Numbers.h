#pragma once

// core's conversions and random numbers in the text type of the window: thin adapters, so that
// core alone decides how integers are read and written.

#include "core/Exception.h"
#include "core/Random.h"

#include <QString>

QString IntToStr(qint64 value);
int StrToInt(const QString &text); // throws EConvertError

using core::EConvertError;
using core::Exception;
using core::Random;
using core::Randomize;
