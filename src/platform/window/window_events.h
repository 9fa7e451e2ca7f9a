#pragma once
// The notification object of one window: ORVANTA_WM_NOTIFY sent to the window raises `notified`.
#include <QObject>

namespace platform {

class WindowEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The message's two parameters, in the order they were sent.
    void notified(int first, int second);
};

}  // namespace platform
