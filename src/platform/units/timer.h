#pragma once
// Timer: ticks at its interval; an interval of 0 stops it, any other interval (re)starts it.
#include <QObject>
#include <QTimer>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(const QString& name, QObject* parent);

    // 0 (or less) stops the timer; otherwise it restarts with the new interval in milliseconds.
    void set_interval(int milliseconds);
    // The interval last set; 0 while stopped.
    int interval() const { return interval_; }
    bool running() const { return timer_.isActive(); }

signals:
    void tick(platform::Timer* source);

private:
    QTimer timer_;
    int interval_ = 0;
};

}  // namespace platform
