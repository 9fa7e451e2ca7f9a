/*
 * Relays a QTimer's timeout as tick with the sender attached, and keeps the stored interval at 0
 * while the timer is stopped.
 */
#include "platform/units/timer.h"

namespace platform {

Timer::Timer(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
    connect(&timer_, &QTimer::timeout, this, [this] { emit tick(this); });
}

void Timer::set_interval(int milliseconds) {
    if (milliseconds <= 0) {
        interval_ = 0;
        timer_.stop();
        return;
    }
    interval_ = milliseconds;
    timer_.start(milliseconds);
}

}  // namespace platform
