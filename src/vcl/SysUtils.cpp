#include "SysUtils.h"

#include "rtl/IntegerText.h"

QString IntToStr(qint64 value)
{
    return QString::fromStdString(rtl::IntToStr(value));
}

int StrToInt(const QString &text)
{
    return rtl::StrToInt(text.toStdString());
}
