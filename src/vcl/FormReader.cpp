#include "FormReader.h"

void ReadForm(TForm &, const QString &source, const QByteArray &)
{
    throw EFormError(source.toStdString() + ": cannot be read yet");
}
