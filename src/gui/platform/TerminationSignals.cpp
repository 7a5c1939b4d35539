#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array Signals{SIGTERM, SIGINT, SIGHUP};
// The two ends of one socket pair: the signal handler writes a byte to one, the loop reads
// it from the other.
constexpr int SignalEnd = 0;
constexpr int LoopEnd = 1;
int socketEnds[2] = {-1, -1};

void Notify(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(socketEnds[SignalEnd], &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, socketEnds) != 0)
        return;
    notifier_ = new QSocketNotifier(socketEnds[LoopEnd], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Quit);

    struct sigaction action = {};
    action.sa_handler = Notify;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Signals)
        ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier_)
        return;
    for (const int signal : Signals)
        std::signal(signal, SIG_DFL);
    ::close(socketEnds[SignalEnd]);
    ::close(socketEnds[LoopEnd]);
    socketEnds[SignalEnd] = socketEnds[LoopEnd] = -1;
}

void TerminationSignals::Quit()
{
    char byte;
    while (::read(socketEnds[LoopEnd], &byte, 1) > 0) {
    }
    // Leaves every running loop, an open error box's included.
    QCoreApplication::exit(0);
}
