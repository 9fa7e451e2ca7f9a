#pragma once
// SIGTERM and SIGINT as events of the event loop: the server stops in order (online time added,
// presence closed) instead of being killed mid-way. Construct it before any other thread starts, so
// that every thread inherits the blocked signals and only this one takes them.
#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace msgserver {

class TerminationSignals {
public:
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the signals cannot be taken this way (the server then dies by them as before).
    bool usable() const { return descriptor_ >= 0; }
    // `on_signal` runs on the event loop with the signal's name, once per signal received.
    void watch(std::function<void(const char* name)> on_signal);

private:
    int descriptor_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace msgserver
