#pragma once
// Window: a top-level window designed from units. It raises its size, move, state and show changes
// as notifications, and knows three window states.
#include <QWidget>

#include "platform/units/unit.h"

namespace platform {

enum class WindowState { normal = 0, minimised = 1, maximised = 2 };

class Window : public QWidget, public Unit {
    Q_OBJECT
public:
    Window(const QString& name, QWidget* parent = nullptr);

    WindowState window_state() const;
    // Applies the state; a hidden window takes it when it is shown.
    void set_window_state(WindowState state);

    QWidget* make_copy(QWidget* parent) const override;

signals:
    void resized(platform::Window* source);
    void moved(platform::Window* source);
    void state_changed(platform::Window* source);
    void shown(platform::Window* source);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace platform
