#include "AskFileDialog.h"

#include <QFileDialog>

QString AskFileDialog(QWidget *parent, const FileQuestion &question)
{
    const QString filters = question.filters.join(QStringLiteral(";;"));
    if (question.purpose == FileQuestion::Open)
        return QFileDialog::getOpenFileName(parent, question.caption, question.proposed, filters);
    // The dialog adds the suffix itself, so that it asks before replacing the file so named.
    QFileDialog dialog(parent, question.caption, question.proposed, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(question.defaultSuffix);
    dialog.selectFile(question.proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}
