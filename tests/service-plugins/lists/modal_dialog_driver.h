#pragma once
// Drives the modal dialog a plug-in call opens: the first dialog (not a message box) that becomes the
// active modal window is handed once to the test's action, which fills it in and closes it, so the
// call returns instead of waiting for a user.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

namespace service_plugin_tests {

class ModalDialogDriver : public QObject {
public:
    explicit ModalDialogDriver(std::function<void(QDialog*)> action) : action_(std::move(action)) {
        connect(&timer_, &QTimer::timeout, this, &ModalDialogDriver::drive_open_dialog);
        timer_.start(10);
    }

    bool drove() const { return drove_; }

private:
    void drive_open_dialog() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (drove_ || dialog == nullptr || qobject_cast<QMessageBox*>(dialog) != nullptr) return;
        drove_ = true;
        timer_.stop();
        action_(dialog);
    }

    std::function<void(QDialog*)> action_;
    bool drove_ = false;
    QTimer timer_;
};

}  // namespace service_plugin_tests
