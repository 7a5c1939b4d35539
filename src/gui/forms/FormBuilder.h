#pragma once

#include "FormError.h"

#include <QByteArray>
#include <QString>

class TForm;

// Builds `form` from the description that its class names (the class info "FormDescription",
// a file or a Qt resource), fitted to the primary screen, and then raises its OnCreate.
void BuildForm(TForm &form);

// Builds `form` from the description `text`: the form's own settings, then its controls,
// created by class name on the form's client area, bound to the form's fields of the same
// names, set up by property name, with their events bound to the form's handlers by name.
// Places and sizes are fitted to a screen of `screenPixelsPerInch`. `source` names the
// description in error messages; any name that the form or a control does not know is an
// EFormError.
void BuildFormFrom(TForm &form, const QString &source, const QByteArray &text,
                   int screenPixelsPerInch);
