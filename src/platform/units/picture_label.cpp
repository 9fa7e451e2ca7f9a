#include "platform/units/picture_label.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureLabel::PictureLabel(const QString& name, QWidget* parent) : QWidget(parent) {
    register_unit(this, name);
    setMouseTracking(true);
}

void PictureLabel::set_picture(const QByteArray& bytes) {
    picture_ = QPixmap::fromImage(QImage::fromData(bytes));
    update();
}

void PictureLabel::set_caption(const QString& caption) {
    caption_ = caption;
    update();
}

void PictureLabel::set_text_colour(const QColor& colour) {
    text_colour_ = colour;
    update();
}

void PictureLabel::set_alignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void PictureLabel::set_background_colour(const QColor& colour) {
    background_colour_ = colour;
    update();
}

void PictureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull()) painter.drawPixmap(rect(), picture_);
    else if (background_colour_.isValid()) painter.fillRect(rect(), background_colour_);
    painter.setPen(text_colour_);
    painter.drawText(rect(), int(alignment_), caption_);
}

void PictureLabel::mousePressEvent(QMouseEvent* event) {
    emit mouse_pressed(this, event->button(), event->position().toPoint());
}

void PictureLabel::mouseMoveEvent(QMouseEvent* event) {
    emit mouse_moved(this, event->buttons(), event->position().toPoint());
}

void PictureLabel::mouseReleaseEvent(QMouseEvent* event) {
    emit mouse_released(this, event->button(), event->position().toPoint());
}

QWidget* PictureLabel::make_copy(QWidget* parent) const {
    auto* copy = new PictureLabel(objectName(), parent);
    copy->picture_ = picture_;
    copy->caption_ = caption_;
    copy->text_colour_ = text_colour_;
    copy->alignment_ = alignment_;
    copy->background_colour_ = background_colour_;
    return copy;
}

}  // namespace platform
