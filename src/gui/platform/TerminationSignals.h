#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a normal end of the message loop (exit code 0), the
// way closing the main window ends it. The signal handler only writes to a socket; the loop
// reads it and quits, so nothing runs inside the signal handler that is not safe there.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

private:
    void Quit();

    QSocketNotifier *notifier_ = nullptr;
};
