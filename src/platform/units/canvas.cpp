/*
 * Keeps drawings in an off-screen layer and combines it with background and border on each paint.
 * The drawing methods get the layer through layer(), which discards outdated drawings and grows
 * the image first, then they call update() to schedule a repaint. paintEvent and snapshot share
 * compose(), so the screen and the picture are built the same way. Mouse events are passed on as
 * signals in canvas coordinates.
 */
#include "platform/units/canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {
namespace {

// At least 1 by 1 pixel, because a QImage with a zero side is null and cannot be painted on.
QImage transparent_layer(QSize size) {
    QImage layer(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

// The picture with every pixel of the colour made transparent.
QImage without_colour(const QImage& picture, const QColor& colour) {
    // In this format the colour channels are not multiplied by alpha, so they compare directly
    // with the wanted colour. Alpha is ignored: for the colour 0xFF00FF, both 0xFFFF00FF and
    // 0x80FF00FF become 0.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb left_out = colour.rgb() & RGB_MASK;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] & RGB_MASK) == left_out) line[x] = 0;
    }
    return result;
}

}  // namespace

Canvas::Canvas(const QString& name, QWidget* parent) : QWidget(parent), drawing_(transparent_layer(size())) {
    register_unit(this, name);
    // Without tracking, Qt reports moves only while a button is down.
    setMouseTracking(true);
}

void Canvas::set_background_colour(const QColor& colour) {
    background_colour_ = colour;
    update();
}

void Canvas::set_background_picture(const QByteArray& bytes) { set_background_picture(QImage::fromData(bytes)); }

void Canvas::set_background_picture(const QImage& picture) {
    background_picture_ = picture;
    update();
}

void Canvas::set_border(Border border) {
    border_ = border;
    update();
}

void Canvas::clear() {
    if (!blank_) drawing_.fill(Qt::transparent);
    blank_ = true;
    update();
}

void Canvas::draw_picture(QPoint at, const QImage& picture, const QColor& transparent) {
    // Leaves before layer() is called, since that call alone can erase outdated drawings and marks
    // the layer as drawn on.
    if (picture.isNull()) return;
    QPainter painter(&layer());
    painter.drawImage(at, transparent.isValid() ? without_colour(picture, transparent) : picture);
    update();
}

void Canvas::write_text(QPoint at, const QString& text) {
    QPainter painter(&layer());
    painter.setFont(font());
    painter.setPen(text_colour_);
    // drawText places the baseline at the given point, so the ascent is added to bring the top of
    // the line to `at`.
    painter.drawText(at + QPoint(0, fontMetrics().ascent()), text);
    update();
}

QSize Canvas::text_extent(const QString& text) const {
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

QPen Canvas::pen() const { return QPen(pen_colour_, pen_width_, pen_style_, Qt::SquareCap, Qt::MiterJoin); }

void Canvas::line(QPoint from, QPoint to) {
    QPainter painter(&layer());
    painter.setPen(pen());
    painter.drawLine(from, to);
    update();
}

void Canvas::rectangle(QPoint top_left, QPoint bottom_right) {
    // QRect's corner form includes both corners, hence the subtraction: (0,0) to (10,5) covers
    // columns 0 to 9 and rows 0 to 4. Equal or reversed corners give an empty area, and nothing is
    // drawn.
    const QRect area(top_left, bottom_right - QPoint(1, 1));
    if (area.isEmpty()) return;
    QPainter painter(&layer());
    if (fill_colour_.isValid()) painter.fillRect(area, fill_colour_);
    painter.setPen(pen());
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen, drawRect covers one pixel more than the rectangle's width and height.
    // Shrunk by one, the 10 by 5 area is outlined as 9 by 4 and the line stays on its outermost
    // pixels.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    update();
}

// Paints from the bottom layer up, so the order of the steps decides what covers what. The light
// border lines come after the dark ones and therefore own the shared bottom-left and top-right
// corners.
void Canvas::compose(QPainter& painter) const {
    painter.fillRect(rect(), background_colour_);
    if (!background_picture_.isNull()) painter.drawImage(0, 0, background_picture_);
    if (drawings_current()) painter.drawImage(0, 0, drawing_);
    if (border_ == Border::thin_sunken) {
        const QRect edge = rect();
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

QImage Canvas::snapshot() const {
    QImage picture(size(), QImage::Format_ARGB32);
    QPainter painter(&picture);
    compose(painter);
    return picture;
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    compose(painter);
}

bool Canvas::drawings_current() const { return auto_redraw_ || size() == drawn_size_; }

// Every drawing method must paint through this, as it also records the size the drawings belong
// to. Example with auto-redraw off: after drawing at 200 by 100 and a resize to 300 by 100, the
// next call wipes the old drawings and records 300 by 100.
QImage& Canvas::layer() {
    if (!drawings_current() && !blank_) {
        drawing_.fill(Qt::transparent);
        blank_ = true;
    }
    drawn_size_ = size();
    if (drawing_.width() < width() || drawing_.height() < height()) {
        // Each side takes the larger of the two sizes, so the layer does not shrink: a 200 by 100
        // layer on a 150 by 300 canvas becomes 200 by 300. Drawings beyond a narrowed canvas
        // reappear when it widens with auto-redraw on.
        QImage larger = transparent_layer(drawing_.size().expandedTo(size()));
        if (!blank_) {
            QPainter painter(&larger);
            painter.drawImage(0, 0, drawing_);
        }
        drawing_ = larger;
    }
    // The caller draws on the layer.
    blank_ = false;
    return drawing_;
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    emit mouse_pressed(this, event->button(), event->position().toPoint());
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    emit mouse_moved(this, event->buttons(), event->position().toPoint());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    emit mouse_released(this, event->button(), event->position().toPoint());
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event) { emit double_clicked(this, event->position().toPoint()); }

// Copies the background, border and drawing settings but not the drawing layer, so the copy starts
// without drawings.
QWidget* Canvas::make_copy(QWidget* parent) const {
    auto* copy = new Canvas(objectName(), parent);
    copy->background_colour_ = background_colour_;
    copy->background_picture_ = background_picture_;
    copy->border_ = border_;
    copy->pen_colour_ = pen_colour_;
    copy->pen_style_ = pen_style_;
    copy->pen_width_ = pen_width_;
    copy->fill_colour_ = fill_colour_;
    copy->text_colour_ = text_colour_;
    copy->auto_redraw_ = auto_redraw_;
    return copy;
}

}  // namespace platform
