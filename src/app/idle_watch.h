#pragma once
// Idle passes: each pass through an empty event queue counts one; any event other than a timer's tick
// starts the count again. After `passes` passes counting rests until such an event arrives, so an idle
// program does not spin.
#include <QObject>
#include <QTimer>

#include <functional>

namespace shell {

class IdleWatch : public QObject {
public:
    // Calls on_idle(passes in a row) on every idle pass, up to `passes` passes after each event.
    IdleWatch(int passes, std::function<void(int)> on_idle, QObject* parent = nullptr);
    int count() const { return count_; }
    // Counting goes on (without starting again from 0) although no event has arrived: for a wait
    // that processes messages itself.
    void resume();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void idle_pass();

    int passes_;
    std::function<void(int)> on_idle_;
    // A 0 ms timer fires once the event queue is empty.
    QTimer pass_timer_;
    int count_ = 0;
};

// The main window's idle watch, once its handlers are connected; nullptr before.
IdleWatch* main_window_idle_watch();
void set_main_window_idle_watch(IdleWatch* watch);

}  // namespace shell
