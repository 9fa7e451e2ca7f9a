/*
 * Paints a button from up to three decoded pictures and a caption. Mouse events and setters change
 * the state and request a repaint; paintEvent then picks the picture through shown_picture() from
 * that state.
 */
#include "platform/units/image_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {
namespace {

QPixmap picture_from(const QByteArray& bytes) { return QPixmap::fromImage(QImage::fromData(bytes)); }

}  // namespace

ImageButton::ImageButton(const QString& name, QWidget* parent) : QWidget(parent) { register_unit(this, name); }

void ImageButton::set_normal_picture(const QByteArray& bytes) {
    normal_ = picture_from(bytes);
    update();
}

void ImageButton::set_hover_picture(const QByteArray& bytes) {
    hover_ = picture_from(bytes);
    update();
}

void ImageButton::set_third_picture(const QByteArray& bytes) {
    third_ = picture_from(bytes);
    update();
}

void ImageButton::set_caption(const QString& caption) {
    caption_ = caption;
    update();
}

void ImageButton::set_text_colour(const QColor& colour) {
    text_colour_ = colour;
    update();
}

// Held or disabled wins over the pointer: with a third picture and the pointer over a held button,
// the third shows. Without a third picture the hover one is tried next.
const QPixmap& ImageButton::shown_picture() const {
    if ((held_ || !isEnabled()) && !third_.isNull()) return third_;
    if (pointer_over_ && !hover_.isNull()) return hover_;
    return normal_;
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap& picture = shown_picture();
    if (!picture.isNull()) painter.drawPixmap(rect(), picture);
    painter.setPen(isEnabled() ? text_colour_ : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

void ImageButton::enterEvent(QEnterEvent*) {
    pointer_over_ = true;
    update();
}

void ImageButton::leaveEvent(QEvent*) {
    pointer_over_ = false;
    update();
}

void ImageButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    held_ = true;
    update();
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only after a press that began on this button.
    if (event->button() != Qt::LeftButton || !held_) return;
    // Cleared before the signal, so the button is already released when handlers run; a release
    // outside its area ends the hold without a click.
    held_ = false;
    update();
    if (rect().contains(event->position().toPoint())) emit clicked(this);
}

QWidget* ImageButton::make_copy(QWidget* parent) const {
    // The copy starts neither held nor hovered.
    auto* copy = new ImageButton(objectName(), parent);
    copy->normal_ = normal_;
    copy->hover_ = hover_;
    copy->third_ = third_;
    copy->caption_ = caption_;
    copy->text_colour_ = text_colour_;
    return copy;
}

}  // namespace platform
