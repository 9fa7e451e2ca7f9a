#pragma once
// Splitter: a thin vertical bar the user drags sideways. It follows the pointer during the drag, goes
// back to its old left on release and raises `moved` with the old and the new left (in the parent's
// coordinates); the handler decides where the bar ends up.
#include <QColor>
#include <QWidget>

#include "platform/units/unit.h"

namespace platform {

class Splitter : public QWidget, public Unit {
    Q_OBJECT
public:
    Splitter(const QString& name, QWidget* parent);

    void set_background_colour(const QColor& colour);
    QColor background_colour() const { return background_colour_; }

    QWidget* make_copy(QWidget* parent) const override;

signals:
    void moved(platform::Splitter* source, int old_left, int new_left);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor background_colour_;
    bool dragging_ = false;
    int drag_start_x_ = 0;
    int old_left_ = 0;
};

}  // namespace platform
