// The handler does nothing but write(2) one byte, which is async-signal-safe;
// errno is kept, and a full socket drops the byte rather than block (the
// loop has a quit request waiting already).
#include "platform/quit_signals.h"

#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int Caught[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int CaughtCount = int(sizeof Caught / sizeof Caught[0]);

volatile sig_atomic_t WriteFd = -1;
struct sigaction Previous[CaughtCount];
bool Installed[CaughtCount];

extern "C" void OnQuitSignal(int signo)
{
    const int saved = errno;
    const int fd = WriteFd;
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signo);
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
    errno = saved;
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    if (WriteFd >= 0)
        return;  // another object catches them already
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, Fds) != 0) {
        Fds[0] = Fds[1] = -1;
        return;
    }
    WriteFd = Fds[1];
    for (int i = 0; i < CaughtCount; ++i) {
        Installed[i] = false;
        if (::sigaction(Caught[i], nullptr, &Previous[i]) != 0 || Previous[i].sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        Installed[i] = ::sigaction(Caught[i], &action, nullptr) == 0;
    }
    Notifier = new QSocketNotifier(Fds[0], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &QuitSignals::Drain);
}

QuitSignals::~QuitSignals()
{
    if (!Notifier)
        return;
    for (int i = 0; i < CaughtCount; ++i)
        if (Installed[i])
            ::sigaction(Caught[i], &Previous[i], nullptr);
    WriteFd = -1;
    delete Notifier;
    ::close(Fds[0]);
    ::close(Fds[1]);
}

void QuitSignals::Drain()
{
    unsigned char bytes[64];
    ssize_t n;
    do
        n = ::read(Fds[0], bytes, sizeof bytes);
    while (n < 0 && errno == EINTR);
    // A receiver may end the program, and this object with it, at the
    // first signal: what is left stays unsent.
    const QPointer<QuitSignals> alive(this);
    for (ssize_t i = 0; i < n && alive; ++i)
        emit quitRequested(int(bytes[i]));
}

} // namespace platform
