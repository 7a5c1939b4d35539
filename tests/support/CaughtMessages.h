#pragma once

// Catches what Qt's message handler is given (qDebug, qWarning, ...) for as long as it lives, in
// place of writing it to standard error, so that a test can tell that an action warned of
// nothing.

#include <QStringList>
#include <QtGlobal>

class CaughtMessages
{
public:
    CaughtMessages() : previous_(qInstallMessageHandler(&Catch)) { caught_ = {}; }
    ~CaughtMessages() { qInstallMessageHandler(previous_); }
    CaughtMessages(const CaughtMessages &) = delete;
    CaughtMessages &operator=(const CaughtMessages &) = delete;

    const QStringList &Texts() const { return caught_; }

private:
    static void Catch(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        caught_.append(message);
    }

    static inline QStringList caught_;
    QtMessageHandler previous_;
};
