#pragma once
// Drives the modal dialog a plug-in call opens: once the dialog is the active modal window, the
// script runs on it; a dialog the script leaves open is rejected (and the test fails) so the call
// returns instead of waiting for a user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace service_plugin_tests {

class DialogScript {
public:
    explicit DialogScript(std::function<void(QDialog&)> script) : script_(std::move(script)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { run_on_open_dialog(); });
        timer_.start(10);
    }

    bool ran() const { return ran_; }

private:
    void run_on_open_dialog() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        timer_.stop();
        ran_ = true;
        script_(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the script left the dialog open";
            dialog->reject();
        }
    }

    std::function<void(QDialog&)> script_;
    QTimer timer_;
    bool ran_ = false;
};

// The dialog's child of type T named `name`; fails the test and answers null when there is none.
template <typename T>
T* child(QDialog& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QLatin1String(name));
    if (found == nullptr) ADD_FAILURE() << "no " << name << " in the dialog";
    return found;
}

}  // namespace service_plugin_tests
