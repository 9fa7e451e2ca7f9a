#pragma once
// Drives a modal dialog a plug-in call opens: each time the dialog named `dialog_name` is the active
// modal window, the next step runs on it (steps may click its buttons; message boxes they open are
// left to a MessageBoxAnswerer). When the steps are used up and the dialog is still open, it is
// rejected and `left_open` is set, so that a test never waits for a user.
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

namespace sprite_tests {

class DialogScript : public QObject {
public:
    using Step = std::function<void(QDialog&)>;

    DialogScript(QString dialog_name, std::deque<Step> steps)
        : name_(std::move(dialog_name)), steps_(std::move(steps)) {
        connect(&timer_, &QTimer::timeout, this, &DialogScript::poll);
        timer_.start(10);
    }

    int steps_run() const { return steps_run_; }
    bool left_open() const { return left_open_; }

private:
    void poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (running_ || dialog == nullptr || dialog->objectName() != name_) return;
        running_ = true;
        if (steps_.empty()) {
            left_open_ = true;
            dialog->reject();
        } else {
            const Step step = steps_.front();
            steps_.pop_front();
            step(*dialog);
            ++steps_run_;
        }
        running_ = false;
    }

    QString name_;
    std::deque<Step> steps_;
    int steps_run_ = 0;
    bool left_open_ = false;
    bool running_ = false;
    QTimer timer_;
};

}  // namespace sprite_tests
