/*
 * Turns a left-button drag into a single moved signal. The press records the pointer and the bar's
 * left edge, moves shift the bar by the pointer's travel, and the release restores the bar before
 * reporting.
 */
#include "platform/units/splitter.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Splitter::Splitter(const QString& name, QWidget* parent) : QWidget(parent) {
    register_unit(this, name);
    setCursor(Qt::SplitHCursor);
    background_colour_ = palette().color(QPalette::Window);
}

void Splitter::set_background_colour(const QColor& colour) {
    background_colour_ = colour;
    update();
}

void Splitter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_colour_);
}

void Splitter::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    // Global coordinates are needed because the bar moves under the pointer, which would shift
    // widget-relative positions during the drag.
    drag_start_x_ = int(event->globalPosition().x());
    old_left_ = x();
}

void Splitter::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    move(old_left_ + int(event->globalPosition().x()) - drag_start_x_, y());
}

void Splitter::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    const int new_left = old_left_ + int(event->globalPosition().x()) - drag_start_x_;
    // The bar is put back before the signal, so a handler finds it at its old place. Pressed at
    // 500 and released at 530 with a left of 200, it reports 200 and 230.
    move(old_left_, y());
    if (new_left != old_left_) emit moved(this, old_left_, new_left);
}

QWidget* Splitter::make_copy(QWidget* parent) const {
    auto* copy = new Splitter(objectName(), parent);
    copy->background_colour_ = background_colour_;
    return copy;
}

}  // namespace platform
