#include "platform/arret.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korvel {

namespace {

// The handler may only do async-signal-safe work: it writes one byte to a
// socket that the event loop watches.
int tube[2] = {-1, -1};

extern "C" void sur_signal(int) {
    const int sauve = errno;
    const char c = 1;
    [[maybe_unused]] auto n = ::write(tube[0], &c, 1);
    errno = sauve;
}

}  // namespace

void intercepter_arret() {
    if (tube[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tube) != 0) return;
    ::fcntl(tube[0], F_SETFL, O_NONBLOCK);
    ::fcntl(tube[1], F_SETFL, O_NONBLOCK);
    struct sigaction sa {};
    sa.sa_handler = sur_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
}

struct SignauxArret::Impl {
    QSocketNotifier* notifier = nullptr;
};

SignauxArret::SignauxArret(QObject* parent) : QObject(parent), impl_(new Impl) {
    intercepter_arret();
    if (tube[0] < 0) return;
    // A byte written before this point waits in the socket: the notifier sees it at once.
    impl_->notifier = new QSocketNotifier(tube[1], QSocketNotifier::Read, this);
    connect(impl_->notifier, &QSocketNotifier::activated, this, [this] {
        char tampon[64];
        while (::read(tube[1], tampon, sizeof tampon) > 0) {
        }
        emit arret();
    });
}

SignauxArret::~SignauxArret() {
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
    delete impl_;
}

}  // namespace korvel
