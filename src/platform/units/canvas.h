#pragma once
// Canvas: a drawing surface. It shows, bottom to top, its background colour, its background picture
// (at the top-left corner, unscaled), what was drawn on it, and its border (drawn over the outermost
// pixels). Drawing coordinates are the canvas's own, from its top-left corner.
//
// Auto-redraw on (the default): drawings stay through every resize. Off: drawings show only while the
// canvas keeps the size they were drawn at, so the owner draws again after each resize.
#include <QColor>
#include <QImage>
#include <QWidget>

#include "platform/units/unit.h"

namespace platform {

class Canvas : public QWidget, public Unit {
    Q_OBJECT
public:
    enum class Border { none, thin_sunken };

    Canvas(const QString& name, QWidget* parent);

    void set_background_colour(const QColor& colour);
    QColor background_colour() const { return background_colour_; }
    // Picture-file bytes (.gif, .jpg, .png); empty or unreadable bytes: no picture.
    void set_background_picture(const QByteArray& bytes);
    void set_background_picture(const QImage& picture);
    QImage background_picture() const { return background_picture_; }
    void set_border(Border border);
    Border border() const { return border_; }

    // Pen of lines and rectangle outlines.
    void set_pen_colour(const QColor& colour) { pen_colour_ = colour; }
    QColor pen_colour() const { return pen_colour_; }
    void set_pen_style(Qt::PenStyle style) { pen_style_ = style; }
    Qt::PenStyle pen_style() const { return pen_style_; }
    void set_pen_width(int width) { pen_width_ = width; }
    int pen_width() const { return pen_width_; }
    // Inside of rectangles; an invalid colour leaves it undrawn.
    void set_fill_colour(const QColor& colour) { fill_colour_ = colour; }
    QColor fill_colour() const { return fill_colour_; }
    void set_text_colour(const QColor& colour) { text_colour_ = colour; }
    QColor text_colour() const { return text_colour_; }

    void set_auto_redraw(bool on) { auto_redraw_ = on; }
    bool auto_redraw() const { return auto_redraw_; }

    // Removes every drawing: the canvas shows its background again.
    void clear();
    // Draws a picture with its top-left corner at `at`; pixels of the transparent colour (when valid)
    // are left out.
    void draw_picture(QPoint at, const QImage& picture, const QColor& transparent = QColor());
    // Writes text in the canvas's font and text colour with the top-left of its line box at `at`.
    void write_text(QPoint at, const QString& text);
    // Width and height of the text in the canvas's font.
    QSize text_extent(const QString& text) const;
    void line(QPoint from, QPoint to);
    // The rectangle from `top_left` up to, not including, `bottom_right`: filled with the fill colour,
    // outlined with the pen.
    void rectangle(QPoint top_left, QPoint bottom_right);
    // What the canvas shows, as a picture of its size.
    QImage snapshot() const;

    QWidget* make_copy(QWidget* parent) const override;

signals:
    void mouse_pressed(platform::Canvas* source, Qt::MouseButton button, QPoint position);
    void mouse_moved(platform::Canvas* source, Qt::MouseButtons buttons, QPoint position);
    void mouse_released(platform::Canvas* source, Qt::MouseButton button, QPoint position);
    void double_clicked(platform::Canvas* source, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void compose(QPainter& painter) const;
    // The drawing layer, grown to the canvas's size first.
    QImage& layer();
    // False when auto-redraw is off and the canvas has been resized since the last drawing.
    bool drawings_current() const;
    QPen pen() const;

    QColor background_colour_{Qt::white};
    QImage background_picture_;
    Border border_ = Border::none;
    QColor pen_colour_{Qt::black};
    Qt::PenStyle pen_style_ = Qt::SolidLine;
    int pen_width_ = 1;
    QColor fill_colour_;
    QColor text_colour_{Qt::black};
    bool auto_redraw_ = true;
    // The drawings, on a transparent layer that grows with the canvas, and the canvas's size at the
    // last drawing.
    QImage drawing_;
    QSize drawn_size_;
    // True while the layer holds nothing (cleared and not drawn on since): clearing it again is free.
    bool blank_ = true;
};

}  // namespace platform
