#pragma once
// Answers the message boxes a call opens: each box that becomes the active modal window is recorded
// and closed with the next scripted button (Escape when none is left), so a call that shows a box
// returns instead of waiting for a user.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <vector>

namespace service_plugin_tests {

struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

class MessageBoxAnswerer : public QObject {
public:
    explicit MessageBoxAnswerer(std::deque<QMessageBox::StandardButton> answers = {}) : answers_(std::move(answers)) {
        connect(&timer_, &QTimer::timeout, this, &MessageBoxAnswerer::answer_open_box);
        timer_.start(10);
    }

    const std::vector<SeenMessageBox>& seen() const { return seen_; }

private:
    void answer_open_box() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == last_box_) return;
        last_box_ = box;
        seen_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
        if (answers_.empty()) {
            box->reject();
            return;
        }
        QAbstractButton* button = box->button(answers_.front());
        answers_.pop_front();
        if (button != nullptr)
            button->click();
        else
            box->reject();
    }

    std::deque<QMessageBox::StandardButton> answers_;
    std::vector<SeenMessageBox> seen_;
    QPointer<QMessageBox> last_box_;
    QTimer timer_;
};

}  // namespace service_plugin_tests
