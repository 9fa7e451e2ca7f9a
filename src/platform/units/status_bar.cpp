/*
 * Keeps a list of text parts, paints them left to right as sunken boxes, and holds the bar at its
 * parent's bottom edge. Docking works by an event filter on the parent: dock() installs it,
 * eventFilter() calls dock() again on each parent resize, and event() does so when the parent
 * changes. The bar's own height is kept throughout.
 */
#include "platform/units/status_bar.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

StatusBar::StatusBar(const QString& name, QWidget* parent) : QWidget(parent) {
    register_unit(this, name);
    setMouseTracking(true);
    background_colour_ = palette().color(QPalette::Window);
    // The height must be set before dock(), which uses it to work out the top edge.
    resize(width(), 20);
    dock();
}

int StatusBar::add_part(const QString& text, int width) {
    parts_.append(Part{text, width});
    update();
    return int(parts_.size()) - 1;
}

bool StatusBar::set_part_text(int part, const QString& text) {
    if (part < 0 || part >= parts_.size()) return false;
    parts_[part].text = text;
    update();
    return true;
}

bool StatusBar::set_part_width(int part, int width) {
    if (part < 0 || part >= parts_.size()) return false;
    parts_[part].width = width;
    update();
    return true;
}

// QList::value returns a default Part for a bad index, which gives the empty text here and the
// zero width below.
QString StatusBar::part_text(int part) const { return parts_.value(part).text; }

int StatusBar::part_width(int part) const { return parts_.value(part).width; }

void StatusBar::set_background_colour(const QColor& colour) {
    background_colour_ = colour;
    update();
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_colour_);
    int left = 0;
    for (const Part& part : parts_) {
        // The box is 2 pixels narrower than its part, leaving a gap: a part of width 100 at 0
        // covers columns 0 to 97 and the next starts at 100.
        const QRect box(left, 1, part.width - 2, height() - 2);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect text_area = box.adjusted(3, 0, -3, 0);
        painter.drawText(text_area, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(part.text, Qt::ElideRight, text_area.width()));
        left += part.width;
    }
}

void StatusBar::mouseMoveEvent(QMouseEvent* event) { emit mouse_moved(this, event->position().toPoint()); }

void StatusBar::mouseReleaseEvent(QMouseEvent* event) {
    emit mouse_released(this, event->button(), event->position().toPoint());
}

void StatusBar::dock() {
    QWidget* parent = parentWidget();
    // The filter follows the bar to its new parent, so that resizes of the old one no longer move
    // it.
    if (parent != docked_parent_) {
        if (docked_parent_ != nullptr) docked_parent_->removeEventFilter(this);
        if (parent != nullptr) parent->installEventFilter(this);
        docked_parent_ = parent;
    }
    // In a parent 300 pixels high, a bar of height 20 gets its top at 280.
    if (parent != nullptr) setGeometry(0, parent->height() - height(), parent->width(), height());
}

bool StatusBar::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) dock();
    return QWidget::event(event);
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == docked_parent_ && event->type() == QEvent::Resize) dock();
    // Returning false lets the parent handle its own events as usual.
    return false;
}

QWidget* StatusBar::make_copy(QWidget* parent) const {
    auto* copy = new StatusBar(objectName(), parent);
    for (const Part& part : parts_) copy->add_part(part.text, part.width);
    copy->background_colour_ = background_colour_;
    return copy;
}

}  // namespace platform
