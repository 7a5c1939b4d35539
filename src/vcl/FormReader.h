#pragma once

#include "rtl/Exception.h"

#include <QString>

class TForm;

// A form description that does not fit the form it is read into.
class EFormError : public rtl::Exception
{
public:
    using Exception::Exception;
};

// Builds `form` from the description text: its own settings, then its controls. `source`
// names the description in error messages.
void ReadForm(TForm &form, const QString &source, const QByteArray &text);
