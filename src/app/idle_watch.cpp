#include "app/idle_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace shell {

IdleWatch::IdleWatch(int passes, std::function<void(int)> on_idle, QObject* parent)
    : QObject(parent), passes_(passes), on_idle_(std::move(on_idle)) {
    pass_timer_.setInterval(0);
    connect(&pass_timer_, &QTimer::timeout, this, &IdleWatch::idle_pass);
    QCoreApplication::instance()->installEventFilter(this);
    pass_timer_.start();
}

bool IdleWatch::eventFilter(QObject* watched, QEvent* event) {
    // Ticks of timers (the idle passes themselves, polls, clocks) leave the idle spell going; any
    // other event is work that ends it.
    if (watched != &pass_timer_ && event->type() != QEvent::Timer) {
        count_ = 0;
        if (!pass_timer_.isActive()) pass_timer_.start();
    }
    return false;
}

void IdleWatch::resume() {
    if (!pass_timer_.isActive()) pass_timer_.start();
}

void IdleWatch::idle_pass() {
    ++count_;
    on_idle_(count_);
    if (count_ >= passes_) pass_timer_.stop();
}

namespace {
QPointer<IdleWatch> main_watch;
}

IdleWatch* main_window_idle_watch() { return main_watch; }

void set_main_window_idle_watch(IdleWatch* watch) { main_watch = watch; }

}  // namespace shell
