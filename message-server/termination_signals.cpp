/*
 * Blocks SIGTERM and SIGINT in the calling thread and receives them through a signalfd, which a
 * QSocketNotifier reports to the event loop.
 */
#include "termination_signals.h"

#include <csignal>

#include <sys/signalfd.h>
#include <unistd.h>

namespace msgserver {

TerminationSignals::TerminationSignals() {
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGINT);
    if (pthread_sigmask(SIG_BLOCK, &blocked, nullptr) != 0) return;
    descriptor_ = signalfd(-1, &blocked, SFD_NONBLOCK | SFD_CLOEXEC);
    // With the signals blocked and no descriptor to read them, the process could not be stopped by
    // them, so they are unblocked again.
    if (descriptor_ < 0) pthread_sigmask(SIG_UNBLOCK, &blocked, nullptr);
}

TerminationSignals::~TerminationSignals() {
    // The notifier goes first, since it still watches the descriptor.
    notifier_.reset();
    if (descriptor_ >= 0) ::close(descriptor_);
}

void TerminationSignals::watch(std::function<void(const char*)> on_signal) {
    if (descriptor_ < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this, on_signal = std::move(on_signal)] {
                         signalfd_siginfo info{};
                         // Reads until the non-blocking descriptor is empty, as both signals may
                         // be waiting.
                         while (::read(descriptor_, &info, sizeof(info)) == ssize_t(sizeof(info)))
                             on_signal(info.ssi_signo == SIGINT ? "SIGINT" : "SIGTERM");
                     });
}

}  // namespace msgserver
