#pragma once
// Watches for the first paint of a top-level window and reports once the whole paint pass (the window
// and every child painted with it) is over.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace bench {

class FirstPaint : public QObject {
public:
    // `window` answers the watched window when it exists (it may be built after the watch starts);
    // `painted` runs once, from the event loop, after the window's first paint.
    FirstPaint(std::function<QWidget*()> window, std::function<void()> painted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QWidget*()> window_;
    std::function<void()> painted_;
    bool seen_ = false;
};

// One line of figures for the bench script, taken now: "elapsed_ms=… cpu_ms=… rss_kib=… widgets=…
// views=n,n,…", where widgets counts every widget of the process and views lists the item count of each
// item model shown by an item view (a model shown by several views counts once).
QString startup_figures();

}  // namespace bench
