#pragma once
// Shape box: a framed box (the frame of a panel). Its background colour fills the whole box, the
// second fill colour (when valid) the inside of the border, and the border is a 1-pixel line.
#include <QColor>
#include <QWidget>

#include "platform/units/unit.h"

namespace platform {

class ShapeBox : public QWidget, public Unit {
    Q_OBJECT
public:
    ShapeBox(const QString& name, QWidget* parent);

    void set_background_colour(const QColor& colour);
    QColor background_colour() const { return background_colour_; }
    void set_fill_colour(const QColor& colour);
    QColor fill_colour() const { return fill_colour_; }
    void set_line_colour(const QColor& colour);
    QColor line_colour() const { return line_colour_; }

    QWidget* make_copy(QWidget* parent) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_colour_{Qt::white};
    QColor fill_colour_;
    QColor line_colour_{Qt::black};
};

}  // namespace platform
