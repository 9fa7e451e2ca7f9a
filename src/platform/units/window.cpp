/*
 * Turns Qt's resize, move, show and state events into signals that carry the window, and maps Qt's
 * combinable state flags to three exclusive states. Event handlers run the base class first, so
 * listeners see the event already handled.
 */
#include "platform/units/window.h"

#include <QEvent>
#include <QShowEvent>

namespace platform {

Window::Window(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window) { register_unit(this, name); }

WindowState Window::window_state() const {
    const Qt::WindowStates states = windowState();
    // Both flags can be set at once, when a maximised window is minimised; it counts as minimised.
    if (states.testFlag(Qt::WindowMinimized)) return WindowState::minimised;
    if (states.testFlag(Qt::WindowMaximized)) return WindowState::maximised;
    return WindowState::normal;
}

void Window::set_window_state(WindowState state) {
    switch (state) {
    case WindowState::normal:
        // Only these two flags are cleared, so others, such as full screen, survive.
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        break;
    case WindowState::minimised:
        setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
        break;
    case WindowState::maximised:
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        break;
    }
}

QWidget* Window::make_copy(QWidget* parent) const {
    auto* copy = new Window(objectName(), parent);
    copy->setWindowTitle(windowTitle());
    copy->resize(size());
    copy->setPalette(palette());
    copy->setAutoFillBackground(autoFillBackground());
    return copy;
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized(this);
}

void Window::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    emit moved(this);
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and are not reported.
    if (!event->spontaneous()) emit shown(this);
}

void Window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) emit state_changed(this);
}

}  // namespace platform
