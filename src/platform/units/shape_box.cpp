/*
 * Paints three layers from the back to the front: background, optional inner fill, then border.
 * The setters store a colour and schedule the repaint.
 */
#include "platform/units/shape_box.h"

#include <QPainter>

namespace platform {

ShapeBox::ShapeBox(const QString& name, QWidget* parent) : QWidget(parent) { register_unit(this, name); }

void ShapeBox::set_background_colour(const QColor& colour) {
    background_colour_ = colour;
    update();
}

void ShapeBox::set_fill_colour(const QColor& colour) {
    fill_colour_ = colour;
    update();
}

void ShapeBox::set_line_colour(const QColor& colour) {
    line_colour_ = colour;
    update();
}

void ShapeBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_colour_);
    if (fill_colour_.isValid()) painter.fillRect(rect().adjusted(1, 1, -1, -1), fill_colour_);
    painter.setPen(line_colour_);
    // drawRect with a 1-pixel pen covers one pixel more than the given width and height, so the
    // rectangle is shrunk to keep the right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QWidget* ShapeBox::make_copy(QWidget* parent) const {
    auto* copy = new ShapeBox(objectName(), parent);
    copy->background_colour_ = background_colour_;
    copy->fill_colour_ = fill_colour_;
    copy->line_colour_ = line_colour_;
    return copy;
}

}  // namespace platform
