#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a normal end of the message loop (exit code 0), the
// way closing the main window ends it. The signal handler only writes to a socket; the loop
// reads it and quits, so nothing runs inside the signal handler that is not safe there. A
// signal that was ignored when the program started stays ignored: nohup ignores SIGHUP, and a
// shell ignores SIGINT for the jobs it starts in the background of a script.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // The signal that ended the loop; 0 while none has.
    static int Received();

private:
    void Quit();

    QSocketNotifier *notifier_ = nullptr;
    // What each signal did before, to be put back; the ignored ones are left out.
    struct Replaced
    {
        int signal;
        struct sigaction action;
    };
    QList<Replaced> replaced_;
};
