/*
 * Paints small flat icons with QPainter from shapes laid out on a 16 × 16 grid. A caller enters
 * through draw_list_icon or draw_glyph; draw_glyph maps the grid onto the target box, brings the
 * number into range and derives an Ink from the Theme, and draw_in_grid then picks the shapes by
 * number. Shapes go through Pen, which changes the painter's pen and brush, so draw_glyph saves
 * the painter before and restores it after. Within a glyph the order of calls matters, as later
 * shapes cover earlier ones.
 */
#include "glyphs.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace skin_assets {
namespace {

// The few colours every glyph is drawn from.
struct Ink {
    QColor main, deep, accent, light, white, grey;
};

Ink ink_of(const Theme& theme) {
    return {theme.border, theme.deep, theme.accent, theme.tab, near_white(), QColor(120, 130, 140)};
}

// Puts single shapes on the painter. Each drawing call sets both pen and brush first, so no shape
// depends on what the one before it left behind. It keeps only a reference, so the painter must
// outlive it.
class Pen {
public:
    Pen(QPainter& painter) : painter_(painter) {}
    void fill(const QPainterPath& path, const QColor& colour) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(colour);
        painter_.drawPath(path);
    }
    void rect(qreal x, qreal y, qreal w, qreal h, const QColor& colour, qreal radius = 0) {
        QPainterPath path;
        path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
        fill(path, colour);
    }
    void ellipse(qreal cx, qreal cy, qreal rx, qreal ry, const QColor& colour) {
        QPainterPath path;
        path.addEllipse(QPointF(cx, cy), rx, ry);
        fill(path, colour);
    }
    void polygon(const QPolygonF& points, const QColor& colour) {
        QPainterPath path;
        path.addPolygon(points);
        path.closeSubpath();
        fill(path, colour);
    }
    // The round caps reach half the width past both ends, so a line of width 3 is 3 longer than
    // the distance between its points.
    void line(QPointF from, QPointF to, const QColor& colour, qreal width = 1.2) {
        painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawLine(from, to);
    }
    void outline(const QPainterPath& path, const QColor& colour, qreal width = 1.2) {
        painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The brush has to go, or an open path such as the flap of the mail glyph would be filled
        // with the colour left by the last fill.
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(path);
    }
    void arc(QRectF box, qreal start_degrees, qreal span_degrees, const QColor& colour, qreal width = 1.4) {
        painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter_.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, from three o'clock and counter-clockwise for
        // positive spans: 0 and 180 become 0 and 2880, the upper half of the box.
        painter_.drawArc(box, int(start_degrees * 16), int(span_degrees * 16));
    }

private:
    QPainter& painter_;
};

// A head and shoulders centred at x, scaled by size (1 = full height).
void person(Pen& pen, qreal x, qreal y, qreal size, const QColor& colour) {
    pen.ellipse(x, y + 4 * size, 2.6 * size, 2.6 * size, colour);
    QPainterPath body;
    // A cubic curve with both control points at one height rises three quarters of the way to
    // them: for size 1 and y = 0 from 14 towards 8, so to 9.5. The head ends at 6.6, which leaves
    // a gap between the two.
    body.moveTo(x - 5 * size, y + 14 * size);
    body.cubicTo(x - 5 * size, y + 8 * size, x + 5 * size, y + 8 * size, x + 5 * size, y + 14 * size);
    body.closeSubpath();
    pen.fill(body, colour);
}

// The outline already lacks the top right corner; the light triangle drawn over it looks like the
// corner folded down, so it has to come second.
void page(Pen& pen, const Ink& ink, const QColor& colour) {
    pen.polygon(QPolygonF({{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}}), colour);
    pen.polygon(QPolygonF({{10, 1}, {13, 4}, {10, 4}}), ink.light);
}

// The round caps add 0.5 at each end, so 5 to 11 is inked from 4.5 to 11.5, still inside the
// page's 3 to 13.
void text_lines(Pen& pen, const QColor& colour, qreal left, qreal right, std::initializer_list<qreal> rows) {
    for (const qreal y : rows) pen.line({left, y}, {right, y}, colour, 1.0);
}

// Expects a painter already scaled to the grid and a glyph from 0 to 39; any other number ends in
// the default case. The numbers are used as literals elsewhere, as in the glyphs table of
// glyph_pictures, so reordering the cases changes the pictures there.
void draw_in_grid(Pen& pen, int glyph, const Ink& ink) {
    switch (glyph) {
    case 0:  // folder
        pen.rect(1, 3, 6, 3, ink.accent.darker(115), 1);
        pen.rect(1, 4.5, 14, 9.5, ink.accent, 1.2);
        pen.rect(1, 6.5, 14, 1, ink.accent.lighter(120));
        break;
    case 1:  // house
        pen.polygon(QPolygonF({{8, 1.5}, {15.5, 8}, {0.5, 8}}), ink.deep);
        pen.rect(2.5, 7.5, 11, 7.5, ink.main);
        pen.rect(6.5, 9.5, 3, 5.5, ink.white, 0.5);
        pen.rect(11, 2.5, 2, 3.5, ink.deep);
        break;
    case 2:  // people
        person(pen, 10.5, 0.5, 0.85, ink.light.darker(125));
        person(pen, 6, 2, 0.9, ink.main);
        break;
    case 3:  // contract
        page(pen, ink, ink.main);
        text_lines(pen, ink.white, 5, 11, {6.5, 8.5, 10.5});
        pen.ellipse(11, 12.5, 3, 3, QColor(214, 72, 60));
        pen.ellipse(11, 12.5, 1.4, 1.4, ink.white);
        break;
    case 4:  // coins
        // Stacks from the bottom up, so each coin covers part of the one below. The dark ellipse
        // 0.7 lower shows as the rim: the discs lie at 12.5 and 11.8 for the first coin, at 6.1
        // and 5.4 for the third.
        for (int i = 0; i < 3; ++i) {
            pen.ellipse(8, 12.5 - 3.2 * i, 6, 2.4, ink.accent.darker(120));
            pen.ellipse(8, 11.8 - 3.2 * i, 6, 2.4, ink.accent);
        }
        pen.ellipse(8, 5.4, 3, 1, ink.accent.lighter(130));
        break;
    case 5:  // person
        person(pen, 8, 0.5, 1.05, ink.main);
        break;
    case 6:  // building
        pen.rect(3, 1, 10, 14, ink.main, 0.8);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column)
                pen.rect(4.5 + column * 2.6, 2.6 + row * 2.6, 1.6, 1.6, ink.white);
        pen.rect(6.8, 12.5, 2.4, 2.5, ink.deep);
        break;
    case 7:  // calendar
        pen.rect(1.5, 2.5, 13, 12.5, ink.white, 1.2);
        // Keeps the white sheet visible on a white ground. The coloured header comes after it and
        // covers the upper edge.
        pen.outline(
            [] {
                QPainterPath p;
                p.addRoundedRect(QRectF(1.5, 2.5, 13, 12.5), 1.2, 1.2);
                return p;
            }(),
            ink.main, 1.0);
        pen.rect(1.5, 2.5, 13, 3.5, ink.main, 1.2);
        pen.rect(4, 1, 1.6, 3, ink.deep, 0.6);
        pen.rect(10.4, 1, 1.6, 3, ink.deep, 0.6);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                pen.rect(3.2 + column * 2.6, 7.3 + row * 2.4, 1.6, 1.4,
                         row == 1 && column == 2 ? ink.accent : ink.main);
        break;
    case 8: {  // mail
        pen.rect(1, 3.5, 14, 9.5, ink.main, 1);
        QPainterPath flap;
        flap.moveTo(1.5, 4.2);
        flap.lineTo(8, 9);
        flap.lineTo(14.5, 4.2);
        pen.outline(flap, ink.white, 1.3);
        break;
    }
    case 9:  // bar chart
        pen.rect(2, 9, 3, 6, ink.main.lighter(130), 0.5);
        pen.rect(6.5, 5, 3, 10, ink.main, 0.5);
        pen.rect(11, 2, 3, 13, ink.accent, 0.5);
        pen.line({1, 15.2}, {15, 15.2}, ink.deep, 1.0);
        break;
    case 10: {  // bell
        QPainterPath bell;
        bell.moveTo(2.5, 12.5);
        bell.cubicTo(4.5, 10, 3, 3, 8, 2.5);
        bell.cubicTo(13, 3, 11.5, 10, 13.5, 12.5);
        bell.closeSubpath();
        pen.fill(bell, ink.accent);
        pen.ellipse(8, 14, 1.8, 1.5, ink.deep);
        pen.ellipse(8, 2.2, 1, 1, ink.accent.darker(120));
        break;
    }
    case 11: {  // gear
        QPolygonF teeth;
        for (int i = 0; i < 16; ++i) {
            const qreal angle = i * std::numbers::pi / 8;
            const qreal radius = (i % 2 == 0) ? 7.3 : 5.6;
            teeth << QPointF(8 + radius * std::cos(angle), 8 + radius * std::sin(angle));
        }
        pen.polygon(teeth, ink.grey);
        pen.ellipse(8, 8, 5, 5, ink.grey);
        pen.ellipse(8, 8, 2.2, 2.2, ink.white);
        break;
    }
    case 12:  // wrench
        pen.line({3.5, 12.5}, {10, 6}, ink.grey, 3.0);
        pen.ellipse(11, 5, 4, 4, ink.grey);
        pen.ellipse(12.6, 3.4, 1.8, 1.8, ink.white);
        pen.ellipse(3.5, 12.5, 0.8, 0.8, ink.white);
        break;
    case 13:  // document
        page(pen, ink, ink.main);
        text_lines(pen, ink.white, 5, 11, {7, 9, 11, 13});
        break;
    case 14: {  // eye
        QPainterPath eye;
        eye.moveTo(0.5, 8);
        // A quadratic curve reaches only halfway to its control point: from 8 towards 0 it peaks
        // at 4, towards 16 at 12. The white disc, 4.6 to 11.4, therefore fits inside.
        eye.quadTo(8, 0, 15.5, 8);
        eye.quadTo(8, 16, 0.5, 8);
        pen.fill(eye, ink.main);
        pen.ellipse(8, 8, 3.4, 3.4, ink.white);
        pen.ellipse(8, 8, 1.8, 1.8, ink.deep);
        break;
    }
    case 15:  // clipboard
        pen.rect(2.5, 2, 11, 13.5, ink.accent.darker(110), 1.2);
        pen.rect(4, 4, 8, 10, ink.white, 0.5);
        pen.rect(5.5, 1, 5, 3, ink.grey, 0.8);
        text_lines(pen, ink.main, 5.5, 10.5, {6.5, 9, 11.5});
        break;
    case 16:  // key
        pen.ellipse(5, 6, 4, 4, ink.accent);
        pen.ellipse(4.2, 5.2, 1.4, 1.4, ink.white);
        pen.line({7.5, 8.5}, {14, 15}, ink.accent, 2.2);
        pen.line({11.5, 12.5}, {13, 11}, ink.accent, 2.0);
        break;
    case 17:  // magnifier
        pen.ellipse(6.5, 6.5, 5.2, 5.2, ink.main);
        pen.ellipse(6.5, 6.5, 3.6, 3.6, ink.light);
        pen.line({10.5, 10.5}, {14.5, 14.5}, ink.deep, 2.6);
        break;
    case 18:  // mobile phone
        pen.rect(4, 0.5, 8, 15, ink.deep, 1.6);
        pen.rect(5.2, 2.2, 5.6, 9.6, ink.light, 0.4);
        pen.ellipse(8, 13.6, 0.9, 0.9, ink.white);
        break;
    case 19:  // clock
        pen.ellipse(8, 8, 7, 7, ink.main);
        pen.ellipse(8, 8, 5.6, 5.6, ink.white);
        pen.line({8, 8}, {8, 4}, ink.deep, 1.3);
        pen.line({8, 8}, {11, 9.5}, ink.accent, 1.3);
        break;
    case 20:  // lock
        // The half arc ends at the middle of its box, y = 6, at x 4.5 and 11.5. The two lines go
        // on from there to 7.5, and the body drawn afterwards from 7 hides their ends.
        pen.arc(QRectF(4.5, 1.5, 7, 9), 0, 180, ink.grey, 1.8);
        pen.line({4.5, 6}, {4.5, 7.5}, ink.grey, 1.8);
        pen.line({11.5, 6}, {11.5, 7.5}, ink.grey, 1.8);
        pen.rect(2.5, 7, 11, 8, ink.accent, 1.2);
        pen.rect(7.3, 9.5, 1.4, 3, ink.deep, 0.5);
        break;
    case 21: {  // star
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // y grows downwards, so -90 degrees points up and the first tip is on top; tips and
            // notches then alternate every 36 degrees. The centre at 8.6 instead of 8 evens the
            // margins: the top tip lies at 1.1, the lowest ones at about 14.7.
            const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const qreal radius = (i % 2 == 0) ? 7.5 : 3.2;
            star << QPointF(8 + radius * std::cos(angle), 8.6 + radius * std::sin(angle));
        }
        pen.polygon(star, ink.accent);
        break;
    }
    case 22:  // car
        pen.polygon(QPolygonF({{3.5, 7}, {5, 3.5}, {11, 3.5}, {12.5, 7}}), ink.main.lighter(120));
        pen.rect(1, 6.5, 14, 5, ink.main, 1.5);
        pen.rect(5.6, 4.5, 4.8, 2.2, ink.light, 0.4);
        pen.ellipse(4.5, 12, 2, 2, ink.deep);
        pen.ellipse(11.5, 12, 2, 2, ink.deep);
        break;
    case 23: {  // chat
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(1, 1.5, 14, 10), 3, 3);
        bubble.moveTo(4, 10);
        bubble.lineTo(3.5, 15);
        bubble.lineTo(8.5, 11);
        pen.fill(bubble.simplified(), ink.main);
        for (const qreal x : {5.0, 8.0, 11.0}) pen.ellipse(x, 6.5, 1, 1, ink.white);
        break;
    }
    case 24:  // printer
        pen.rect(4, 1, 8, 5, ink.white, 0.4);
        pen.outline(
            [] {
                QPainterPath p;
                p.addRect(QRectF(4, 1, 8, 5));
                return p;
            }(),
            ink.grey, 0.8);
        pen.rect(1, 5, 14, 7, ink.grey, 1.5);
        pen.rect(4, 9.5, 8, 5.5, ink.white, 0.4);
        pen.line({5.5, 11.5}, {10.5, 11.5}, ink.main, 0.9);
        pen.ellipse(12.5, 7, 0.8, 0.8, ink.accent);
        break;
    case 25: {  // check
        pen.ellipse(8, 8, 7, 7, QColor(60, 160, 90));
        QPainterPath tick;
        tick.moveTo(4.5, 8.2);
        tick.lineTo(7, 10.8);
        tick.lineTo(11.8, 5.4);
        pen.outline(tick, ink.white, 1.8);
        break;
    }
    case 26: {  // pie chart
        pen.ellipse(8, 8, 7, 7, ink.main.lighter(135));
        QPainterPath slice;
        slice.moveTo(8, 8);
        // 90 is twelve o'clock and a negative span runs clockwise, so this third of the circle
        // ends at four o'clock. arcTo also draws the straight edge from the centre.
        slice.arcTo(QRectF(1, 1, 14, 14), 90, -120);
        slice.closeSubpath();
        pen.fill(slice, ink.main);
        QPainterPath part;
        part.moveTo(8.6, 7.4);
        part.arcTo(QRectF(1.6, 0.4, 14, 14), 90, 60);
        part.closeSubpath();
        pen.fill(part, ink.accent);
        break;
    }
    case 27:  // flag
        pen.line({3, 1}, {3, 15.5}, ink.grey, 1.4);
        pen.polygon(QPolygonF({{3.5, 1.5}, {14, 1.5}, {11.5, 5}, {14, 8.5}, {3.5, 8.5}}), QColor(214, 72, 60));
        break;
    case 28:  // add person
        person(pen, 6.5, 1, 0.95, ink.main);
        pen.ellipse(12.5, 11.5, 3.3, 3.3, QColor(60, 160, 90));
        pen.line({12.5, 9.6}, {12.5, 13.4}, ink.white, 1.2);
        pen.line({10.6, 11.5}, {14.4, 11.5}, ink.white, 1.2);
        break;
    case 29:  // archive box
        pen.rect(1, 2, 14, 4, ink.accent.darker(115), 0.8);
        pen.rect(2, 5.5, 12, 9.5, ink.accent, 0.8);
        pen.rect(6, 7.5, 4, 1.6, ink.white, 0.8);
        break;
    case 30:  // pencil
        pen.polygon(QPolygonF({{2, 14}, {3, 10.5}, {11.5, 2}, {14, 4.5}, {5.5, 13}}), ink.accent);
        pen.polygon(QPolygonF({{11.5, 2}, {12.8, 0.7}, {15.3, 3.2}, {14, 4.5}}), QColor(214, 72, 60));
        pen.polygon(QPolygonF({{2, 14}, {3, 10.5}, {5.5, 13}}), ink.deep);
        break;
    case 31:  // globe
        pen.ellipse(8, 8, 7, 7, ink.main);
        // A full turn of arc serves as an outlined ellipse, which Pen::ellipse cannot draw because
        // it fills.
        pen.arc(QRectF(4.5, 1, 7, 14), 0, 360, ink.white, 0.9);
        pen.line({1.2, 8}, {14.8, 8}, ink.white, 0.9);
        pen.line({8, 1}, {8, 15}, ink.white, 0.9);
        break;
    case 32:  // tag
        pen.polygon(QPolygonF({{1, 2.5}, {8, 2.5}, {15, 9.5}, {9.5, 15}, {1, 8}}), ink.accent);
        pen.ellipse(4.5, 6, 1.4, 1.4, ink.white);
        break;
    case 33:  // picture
        pen.rect(1, 2.5, 14, 11, ink.main, 1);
        pen.rect(2.2, 3.7, 11.6, 8.6, ink.light, 0.5);
        pen.polygon(QPolygonF({{2.2, 12.3}, {6.5, 6.5}, {9.5, 10}, {11, 8.5}, {13.8, 12.3}}), QColor(60, 160, 90));
        pen.ellipse(11, 6, 1.3, 1.3, ink.accent);
        break;
    case 34:  // bank card
        pen.rect(0.5, 3, 15, 10, ink.main, 1.5);
        pen.rect(0.5, 5.2, 15, 2.2, ink.deep);
        pen.rect(2.5, 9.5, 4, 1.6, ink.accent, 0.4);
        break;
    case 35: {  // shield
        QPainterPath shield;
        shield.moveTo(8, 0.8);
        shield.lineTo(14, 3);
        shield.cubicTo(14, 10, 11, 13.5, 8, 15.2);
        shield.cubicTo(5, 13.5, 2, 10, 2, 3);
        shield.closeSubpath();
        pen.fill(shield, ink.main);
        // Repeats the right side of the shield point for point so that the edges coincide; closing
        // it draws the centre line from 15.2 back to 0.8. Change both paths together.
        QPainterPath half;
        half.moveTo(8, 0.8);
        half.lineTo(14, 3);
        half.cubicTo(14, 10, 11, 13.5, 8, 15.2);
        half.closeSubpath();
        pen.fill(half, ink.deep);
        break;
    }
    case 36:  // light bulb
        pen.ellipse(8, 6.5, 5, 5, ink.accent);
        pen.polygon(QPolygonF({{5.5, 9}, {10.5, 9}, {10, 12}, {6, 12}}), ink.accent);
        pen.rect(6, 12, 4, 1.2, ink.grey);
        pen.rect(6.5, 13.6, 3, 1.2, ink.grey, 0.5);
        pen.ellipse(6.4, 5, 1.2, 1.6, ink.white);
        break;
    case 37:  // book
        pen.rect(2, 1.5, 12, 13, ink.main, 1);
        pen.rect(2, 1.5, 2.5, 13, ink.deep, 1);
        pen.rect(6, 4, 6, 2.5, ink.white, 0.4);
        pen.rect(4.5, 12.6, 9.5, 1.2, ink.white);
        break;
    case 38: {  // map pin
        QPainterPath pin;
        pin.moveTo(8, 15.5);
        pin.cubicTo(2, 9, 2.5, 1, 8, 1);
        pin.cubicTo(13.5, 1, 14, 9, 8, 15.5);
        pen.fill(pin, QColor(214, 72, 60));
        pen.ellipse(8, 6, 2.3, 2.3, ink.white);
        break;
    }
    default:  // 39: refresh
        // Runs counter-clockwise from 40 to 290 degrees and leaves the lower right open. It starts
        // near 12.2, 4.5, under the arrowhead.
        pen.arc(QRectF(2.5, 2.5, 11, 11), 40, 250, ink.main, 2.0);
        pen.polygon(QPolygonF({{10.5, 1}, {15, 4}, {10, 6.5}}), ink.main);
        break;
    }
}

}  // namespace

void draw_glyph(QPainter& painter, const QRectF& box, int glyph, const Theme& theme) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves first and scales second, so the corner counts in the caller's units. A box 32 wide
    // doubles everything, line widths included, and a box that is not square stretches the glyph.
    painter.translate(box.topLeft());
    painter.scale(box.width() / 16.0, box.height() / 16.0);
    Pen pen(painter);
    // The remainder of a negative number is negative in C++, so it is shifted and reduced again:
    // -1 gives 39, 41 gives 1.
    draw_in_grid(pen, ((glyph % glyph_count) + glyph_count) % glyph_count, ink_of(theme));
    painter.restore();
}

// Indexes from 40 on get a tile with glyph index - 39: 40 shows the house, 78 the refresh arrow,
// and 79 wraps round to the folder.
void draw_list_icon(QPainter& painter, const QRectF& box, int index, const Theme& theme) {
    if (index < glyph_count) {
        draw_glyph(painter, box, index, theme);
        return;
    }
    // Later indexes: a glyph on a light rounded tile, so every index looks different.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.border, box.width() / 16));
    painter.setBrush(index % 2 == 0 ? theme.tab : theme.component);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), box.width() / 4, box.height() / 4);
    painter.restore();
    const qreal inset = box.width() / 6;
    draw_glyph(painter, box.adjusted(inset, inset, -inset, -inset), index - glyph_count + 1, theme);
}

}  // namespace skin_assets
