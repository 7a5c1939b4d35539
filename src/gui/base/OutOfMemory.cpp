#include "OutOfMemory.h"

#include "ModalMessage.h"

#include <QGuiApplication>

void ShowOutOfMemory(CommandKind kind, QWidget *focusAfter)
{
    const QString text = kind == CommandKind::Insertion
                             ? QStringLiteral("Недостаточно памяти: текст не вставлен.")
                             : QStringLiteral("Недостаточно памяти: команда не выполнена.");
    try {
        ShowModalMessage(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), text,
                         focusAfter);
    } catch (const std::bad_alloc &) {
        // Then nothing is shown: thrown on, the failure would end the program.
    }
}
