/*
 * Draws a picture, or failing that a plain background, with a caption on top, and reports the
 * mouse over it as signals. The setters only store a value and ask for a repaint; paintEvent reads
 * all of that state when Qt next redraws the widget. For the centre-stretch fill it takes its
 * source and target rectangles from centre_stretch_slices, which depends on nothing but the two
 * sizes.
 */
#include "platform/units/picture_label.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

// An empty picture or target gives no slices, so nothing is drawn. A 101-pixel picture splits into
// halves of 50 and 51, the odd pixel going right. At a target width of 200 the halves land at 0
// and 149, and source column 50 is stretched over the 99 pixels between them.
std::vector<PictureSlice> centre_stretch_slices(QSize picture, QSize target) {
    const int width = picture.width();
    const int height = picture.height();
    if (width <= 0 || height <= 0 || target.width() <= 0 || target.height() <= 0) return {};
    const int target_height = target.height();
    // Here the target is split instead: at a width of 61 the picture's outer 30 and 31 columns are
    // kept and its middle is dropped.
    if (target.width() < width) {
        const int left = target.width() / 2;
        const int right = target.width() - left;
        return {{QRect(0, 0, left, height), QRect(0, 0, left, target_height)},
                {QRect(width - right, 0, right, height), QRect(left, 0, right, target_height)}};
    }
    const int left = width / 2;
    const int right = width - left;
    std::vector<PictureSlice> slices{{QRect(0, 0, left, height), QRect(0, 0, left, target_height)}};
    if (target.width() > width)
        slices.push_back({QRect(left, 0, 1, height), QRect(left, 0, target.width() - width, target_height)});
    slices.push_back({QRect(left, 0, right, height), QRect(target.width() - right, 0, right, target_height)});
    return slices;
}

PictureLabel::PictureLabel(const QString& name, QWidget* parent) : QWidget(parent) {
    register_unit(this, name);
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
}

void PictureLabel::set_picture(const QByteArray& bytes) {
    // Undecodable bytes give a null image and so a null pixmap, which makes paintEvent fall back
    // to the background.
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

void PictureLabel::set_fill(Fill fill) {
    fill_ = fill;
    update();
}

void PictureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull() && fill_ == Fill::centre_stretch) {
        for (const PictureSlice& slice : centre_stretch_slices(picture_.size(), size()))
            painter.drawPixmap(slice.target, picture_, slice.source);
    } else if (!picture_.isNull()) {
        painter.drawPixmap(rect(), picture_);
    } else if (background_colour_.isValid()) {
        painter.fillRect(rect(), background_colour_);
    }
    // The caption comes last so that it lies over the picture or background.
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
    copy->fill_ = fill_;
    return copy;
}

}  // namespace platform
