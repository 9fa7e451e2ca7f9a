/*
 * Blocks the caller in a nested event loop while an application-wide event filter reads the mouse.
 * Moves that reach a widget update the stored position and call the callback; a left release
 * stores the final position and ends the loop. The running follower is published in a file-wide
 * pointer, so code that runs meanwhile reads the same position through pointer_position.
 */
#include "layout/pointer_loop.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMouseEvent>
#include <QWidget>

namespace shell {
namespace {

class PointerFollower : public QObject {
public:
    PointerFollower(QPoint start, const std::function<void(QPoint)>& moved) : position_(start), moved_(moved) {}

    QPoint run() {
        qApp->installEventFilter(this);
        loop_.exec();
        qApp->removeEventFilter(this);
        return position_;
    }

    QPoint position() const { return position_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Each mouse event reaches a window object first and then its widget: follow the widgets only.
        if (!watched->isWidgetType()) return false;
        if (event->type() == QEvent::MouseMove) {
            position_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            moved_(position_);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                position_ = mouse->globalPosition().toPoint();
                loop_.quit();
            }
        }
        // Nothing is consumed, so the widgets still handle the same events themselves.
        return false;
    }

private:
    QPoint position_;
    const std::function<void(QPoint)>& moved_;
    QEventLoop loop_;
};

PointerFollower* running_follower = nullptr;

}  // namespace

QPoint follow_pointer_until_release(QPoint start, const std::function<void(QPoint)>& moved) {
    PointerFollower follower(start, moved);
    // Saved and put back below, so that a loop started inside another one's callback leaves the
    // outer follower current again.
    PointerFollower* outer = running_follower;
    running_follower = &follower;
    const QPoint end = follower.run();
    running_follower = outer;
    return end;
}

QPoint pointer_position() { return running_follower != nullptr ? running_follower->position() : QCursor::pos(); }

}  // namespace shell
