/*
 * Paints the single pictures of a skin in memory: the banner, title bar pieces, the column button,
 * button faces, window buttons and the assistant. Each picture starts as a filled QImage from
 * blank, is painted from back to front in the colours of the Theme and is returned by value.
 * button_face is the common base for buttons: face_colours gives it the colours of each state, and
 * window_button adds its mark on top. start_picture is a banner with a fixed title.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "glyphs.h"

namespace skin_assets {
namespace {

// title_piece and column_button pass the background colour, so it shows at their rounded corners;
// the default leaves uncovered pixels transparent.
QImage blank(QSize size, const QColor& fill = Qt::transparent) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(fill);
    return picture;
}

// A row of flat buildings along the bottom edge, in one colour.
void skyline(QPainter& painter, QSize size, qreal from_x, const QColor& colour) {
    static const int heights[] = {34, 52, 26, 61, 40, 70, 30, 48, 57, 24, 44, 36};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    qreal x = from_x;
    // Widths run through 18, 25, 32, 23 and so on with gaps of 3. The last building may cross the
    // right edge, where the picture cuts it off.
    for (int i = 0; x < size.width(); ++i) {
        const int width = 18 + (i * 7) % 16;
        // Scales the table to the picture: 34 stays 34 at a height of 92 and becomes 17 at 46.
        const int height = heights[i % 12] * size.height() / 92;
        painter.drawRect(QRectF(x, size.height() - height, width, height));
        x += width + 3;
    }
}

struct FaceColours {
    QColor top, bottom, line;
};

// normal leaves the switch for the return at the end, which also gives any value outside the
// enumerators a result.
FaceColours face_colours(const Theme& theme, ButtonState state) {
    switch (state) {
    case ButtonState::hover:
        return {QColor(255, 250, 238), QColor(255, 226, 170), theme.accent};
    case ButtonState::disabled:
        return {QColor(244, 244, 244), QColor(220, 222, 224), QColor(170, 172, 176)};
    case ButtonState::pressed:
        return {theme.tab, theme.background.darker(108), theme.deep};
    case ButtonState::normal:
        break;
    }
    return {near_white(), theme.tab, theme.border};
}

void draw_face(QPainter& painter, QRectF area, const Theme& theme, ButtonState state) {
    const FaceColours colours = face_colours(theme, state);
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, colours.top);
    shade.setColorAt(1, colours.bottom);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours.line, 1));
    painter.setBrush(shade);
    // For an area at whole coordinates the half-pixel inset puts the 1-wide line on pixel centres,
    // so it stays sharp and inside the area.
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

}  // namespace

QImage banner(const Theme& theme, QSize size, const QString& title) {
    QImage picture = blank(size);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, size.width(), 0);
    sky.setColorAt(0, theme.deep);
    sky.setColorAt(0.55, theme.border);
    sky.setColorAt(1, theme.border.lighter(135));
    painter.fillRect(picture.rect(), sky);
    // The skyline stays right of the centre column, which the Shell stretches on wide windows.
    skyline(painter, size, size.width() * 0.5 + 4, QColor(255, 255, 255, 38));
    // The same row of buildings again, fainter and further right: at a width of 800 the first
    // starts at 404, this one at 473.
    skyline(painter, size, size.width() * 0.58 + 9, QColor(255, 255, 255, 26));
    painter.fillRect(QRect(0, size.height() - 3, size.width(), 3), theme.accent);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal mark = size.height() * 0.42;
    const QRectF tile(20, (size.height() - mark) / 2 - 4, mark, mark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(near_white());
    painter.drawRoundedRect(tile, mark / 5, mark / 5);
    draw_glyph(painter, tile.adjusted(mark / 7, mark / 7, -mark / 7, -mark / 7), 1, theme);
    QFont name_font(QStringLiteral("Sans Serif"));
    name_font.setPixelSize(int(size.height() * 0.32));
    name_font.setBold(true);
    painter.setFont(name_font);
    painter.setPen(near_white());
    const qreal text_left = 32 + mark;
    painter.drawText(QPointF(text_left, size.height() * 0.5), QStringLiteral("Orvanta"));
    QFont title_font(QStringLiteral("Sans Serif"));
    // A font needs a pixel size above zero, so the banner must be at least 7 high: 6 * 0.15 is cut
    // to 0.
    title_font.setPixelSize(int(size.height() * 0.15));
    painter.setFont(title_font);
    painter.setPen(theme.tab);
    painter.drawText(QPointF(text_left + 2, size.height() * 0.76), title);
    return picture;
}

QImage title_piece(const Theme& theme, TitlePiece piece) {
    const QSize size(17, 22);
    QImage picture = blank(size, theme.background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, near_white());
    shade.setColorAt(1, theme.tab);
    QPainterPath bar;
    const qreal radius = 4;
    if (piece == TitlePiece::middle) {
        bar.addRect(QRectF(0, 0, size.width(), size.height()));
    } else {
        // Round only the outer top corner: the rounded rectangle overhangs the inner side.
        const qreal overhang = piece == TitlePiece::left ? 0 : -radius;
        // Left covers x 0 to 21 and right -4 to 17 on a picture 17 wide, so the inner corners fall
        // outside it; the extra height of 4 does the same for the bottom ones.
        bar.addRoundedRect(QRectF(overhang, 0, size.width() + radius, size.height() + radius), radius, radius);
    }
    painter.fillPath(bar, shade);
    painter.fillRect(QRect(0, size.height() - 2, size.width(), 2), theme.border);
    if (piece == TitlePiece::left) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.border);
        painter.drawRoundedRect(QRectF(7, 7, 4, 8), 1, 1);
    }
    return picture;
}

QImage column_button(const Theme& theme, bool hide) {
    const QSize size(9, 79);
    QImage picture = blank(size, theme.background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, size.width(), 0);
    shade.setColorAt(0, theme.tab);
    shade.setColorAt(1, theme.border.lighter(140));
    painter.setPen(QPen(theme.border, 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.deep);
    const qreal middle = size.height() / 2.0;
    if (hide)
        painter.drawPolygon(QPolygonF({{2.5, middle}, {6.5, middle - 4.5}, {6.5, middle + 4.5}}));
    else
        painter.drawPolygon(QPolygonF({{6.5, middle}, {2.5, middle - 4.5}, {2.5, middle + 4.5}}));
    return picture;
}

QImage button_face(const Theme& theme, QSize size, ButtonState state, int glyph) {
    QImage picture = blank(size);
    QPainter painter(&picture);
    draw_face(painter, QRectF(QPointF(0, 0), size), theme, state);
    // At 80 × 20 the glyph is 14 high, 4 from the left and 3 from the top. A negative glyph gives
    // a plain face.
    if (glyph >= 0) {
        const qreal side = size.height() - 6;
        draw_glyph(painter, QRectF(4, 3, side, side), glyph, theme);
    }
    if (state == ButtonState::disabled) {
        // DestinationIn keeps the colours already painted and multiplies their opacity by the
        // source's, 150 / 255 or about 59 %. It has to come last to fade face and glyph alike.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(picture.rect(), QColor(0, 0, 0, 150));
    }
    return picture;
}

QImage window_button(const Theme& theme, WindowButton kind, ButtonState state) {
    QImage picture = button_face(theme, QSize(22, 20), state);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // button_face has already faded a disabled face, and this mark comes on top unfaded, so it
    // needs a grey of its own.
    const QColor ink = state == ButtonState::disabled ? QColor(160, 162, 166) : theme.deep;
    painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const QPointF shift = state == ButtonState::pressed ? QPointF(0.5, 0.5) : QPointF(0, 0);
    switch (kind) {
    case WindowButton::minimise:
        painter.drawLine(QPointF(7, 13.5) + shift, QPointF(15, 13.5) + shift);
        break;
    case WindowButton::maximise:
        painter.drawRect(QRectF(6.5, 5.5, 9, 9).translated(shift));
        break;
    case WindowButton::restore:
        painter.drawRect(QRectF(6, 8, 7, 7).translated(shift));
        // Draws only the part of the rear window that shows, as neither window is filled: the line
        // starts on the front one's top edge at 9, 8 and ends on its right edge at 13, 12.
        painter.drawPolyline(QPolygonF({{9, 8}, {9, 5}, {16, 5}, {16, 12}, {13, 12}}).translated(shift));
        break;
    }
    return picture;
}

QImage assistant(const Theme& theme) {
    QImage picture = blank(QSize(64, 64));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centred up and left of the body's middle at 32, 33, so the light seems to fall from there.
    QRadialGradient body(QPointF(26, 24), 34);
    body.setColorAt(0, theme.border.lighter(150));
    body.setColorAt(1, theme.border);
    painter.setPen(QPen(theme.deep, 1.5));
    painter.setBrush(body);
    painter.drawEllipse(QRectF(6, 8, 52, 50));
    painter.setPen(Qt::NoPen);
    painter.setBrush(near_white());
    painter.drawEllipse(QRectF(18, 22, 11, 13));
    painter.drawEllipse(QRectF(35, 22, 11, 13));
    painter.setBrush(theme.deep);
    painter.drawEllipse(QRectF(22, 26, 5, 6));
    painter.drawEllipse(QRectF(39, 26, 5, 6));
    painter.setPen(QPen(near_white(), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // From 200 to 340 degrees the arc passes the lowest point at 270, which makes a smile.
    painter.drawArc(QRectF(22, 32, 20, 14), 200 * 16, 140 * 16);
    painter.setPen(QPen(theme.deep, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(32, 8), QPointF(32, 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.accent);
    painter.drawEllipse(QPointF(32, 3), 3, 3);
    return picture;
}

QImage start_picture(const Theme& theme, QSize size) { return banner(theme, size, QStringLiteral("欢迎登录")); }

}  // namespace skin_assets
