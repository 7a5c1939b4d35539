#pragma once

#include "rtl/Exception.h"

#include <QByteArray>
#include <QString>

class TForm;

// A form description that does not fit the form it is read into.
class EFormError : public rtl::Exception
{
public:
    using Exception::Exception;
};

// Builds `form` from a description: the form's own settings, then its controls, created by
// class name on the form's client area, bound to the form's fields of the same names, set
// up by property name, with their events bound to the form's handlers by name. Places and
// sizes are fitted to a screen of `screenPixelsPerInch`. `source` names the description in
// error messages; any name that the form or a control does not know is an EFormError.
void ReadForm(TForm &form, const QString &source, const QByteArray &text, int screenPixelsPerInch);
