#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array Signals{SIGTERM, SIGINT, SIGHUP};
// The two ends of one socket pair: the signal handler writes the signal's number to one, the
// loop reads it from the other.
constexpr int SignalEnd = 0;
constexpr int LoopEnd = 1;
int socketEnds[2] = {-1, -1};
int received = 0;

void Notify(int signal)
{
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(socketEnds[SignalEnd], &byte, 1);
}

bool IsIgnored(const struct sigaction &action)
{
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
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
    for (const int signal : Signals) {
        Replaced before{signal, {}};
        if (::sigaction(signal, nullptr, &before.action) != 0 || IsIgnored(before.action))
            continue;
        if (::sigaction(signal, &action, nullptr) == 0)
            replaced_.append(before);
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier_)
        return;
    for (const Replaced &before : replaced_)
        ::sigaction(before.signal, &before.action, nullptr);
    ::close(socketEnds[SignalEnd]);
    ::close(socketEnds[LoopEnd]);
    socketEnds[SignalEnd] = socketEnds[LoopEnd] = -1;
}

int TerminationSignals::Received()
{
    return received;
}

void TerminationSignals::Quit()
{
    char byte;
    while (::read(socketEnds[LoopEnd], &byte, 1) > 0) {
        if (received == 0)
            received = byte;
    }
    // Leaves every running loop, an open error box's included.
    QCoreApplication::exit(0);
}
