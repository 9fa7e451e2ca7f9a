/*
 * Builds the picture lists of a skin from a Theme: buttons, menu icons, glyph pictures, calculator
 * keys and avatars. Each public function makes an ImageList for one picture size and appends
 * pictures painted one by one, on a transparent QImage from blank or on a face from button_face.
 * The position in a list is the only thing that tells its pictures apart here, so the order of the
 * loops and tables decides which picture an index means.
 */
#include "image_lists.h"

#include <QPainter>
#include <QPainterPath>

#include "glyphs.h"
#include "pictures.h"

namespace skin_assets {
namespace {

// A new QImage holds undefined pixels, so it is cleared before anything is painted on it.
QImage blank(QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// The view-mode glyph: four tiles (large icons) or three rows of a dot and a line (small icons).
QImage view_glyph(const Theme& theme, bool large, ButtonState state) {
    QImage picture = blank(QSize(80, 20));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = state == ButtonState::disabled ? QColor(165, 168, 172)
                       : state == ButtonState::hover  ? theme.accent
                                                      : theme.deep;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    if (large) {
        for (const QPointF corner : {QPointF(2, 2), QPointF(8, 2), QPointF(2, 8), QPointF(8, 8)})
            painter.drawRoundedRect(QRectF(corner, QSizeF(5, 5)), 1, 1);
    } else {
        for (const qreal y : {2.5, 6.5, 10.5}) {
            painter.drawRect(QRectF(2, y, 3, 2.5));
            painter.drawRect(QRectF(6.5, y + 0.5, 6.5, 1.5));
        }
    }
    return picture;
}

QImage faced_glyph(const Theme& theme, int side, int glyph, bool pressed) {
    QImage picture = button_face(theme, QSize(side, side), pressed ? ButtonState::pressed : ButtonState::normal);
    QPainter painter(&picture);
    // At side 20 the glyph is 12 wide and 4 from each edge; pressed shifts it by half a pixel
    // right and down without changing its size.
    const qreal inset = side / 5.0 + (pressed ? 0.5 : 0);
    draw_glyph(painter, QRectF(inset, inset, side - 2 * side / 5.0, side - 2 * side / 5.0), glyph, theme);
    return picture;
}

QImage key(const Theme& theme, QSize size, const QString& label, bool operation) {
    // Operation keys wear the mouse-over face as their resting look, which sets them apart from
    // the digits.
    QImage picture = button_face(theme, size, operation ? ButtonState::hover : ButtonState::normal);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(operation ? theme.accent.darker(160) : theme.deep);
    painter.drawText(picture.rect(), Qt::AlignCenter, label);
    return picture;
}

// Paints from back to front: backdrop, shirt, long hair, face, hair, eyes, ball. variant must not
// be negative, as its remainder by 6 indexes the colour tables.
QImage avatar(const Theme& theme, int kind, int variant) {
    static const QColor backdrops[] = {QColor(120, 190, 235), QColor(240, 185, 120), QColor(140, 205, 150),
                                       QColor(205, 160, 225), QColor(235, 140, 140), QColor(150, 170, 200)};
    static const QColor hair[] = {QColor(50, 40, 35),   QColor(110, 70, 40), QColor(30, 30, 30),
                                  QColor(150, 100, 50), QColor(80, 50, 40),  QColor(60, 60, 70)};
    QImage picture = blank(QSize(48, 48));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backdrops[variant % 6]);
    painter.drawEllipse(QRectF(1, 1, 46, 46));

    // The shirt's ellipse reaches down to y = 60, beyond the backdrop that ends at 47; the clip
    // cuts it, and the ball's outer edge, to the circle.
    QPainterPath clip;
    clip.addEllipse(QRectF(1, 1, 46, 46));
    painter.setClipPath(clip);
    const QColor shirt = kind == 0 ? theme.accent : (variant % 2 == 0 ? theme.border : theme.deep);
    painter.setBrush(shirt);
    painter.drawEllipse(QRectF(8, 34, 32, 26));
    if (kind == 1) {  // long hair behind the face
        painter.setBrush(hair[variant % 6]);
        painter.drawRoundedRect(QRectF(12, 11, 24, 26), 10, 10);
    }
    painter.setBrush(QColor(250, 218, 190));
    painter.drawEllipse(QRectF(15, 12, 18, 21));
    painter.setBrush(hair[variant % 6]);
    // Angles are in sixteenths of a degree: the upper half of the box, 9 to 17, covers the top of
    // the face, which starts at 12.
    painter.drawChord(QRectF(14, 9, 20, 16), 0, 180 * 16);
    painter.setBrush(QColor(60, 50, 45));
    painter.drawEllipse(QPointF(20.5, 22), 1.3, 1.5);
    painter.drawEllipse(QPointF(27.5, 22), 1.3, 1.5);
    if (kind == 0) {  // a ball under the arm
        painter.setBrush(near_white());
        painter.setPen(QPen(QColor(40, 40, 40), 1));
        painter.drawEllipse(QRectF(31, 33, 12, 12));
        painter.setBrush(QColor(40, 40, 40));
        painter.drawEllipse(QPointF(37, 39), 2, 2);
    }
    return picture;
}

}  // namespace

platform::ImageList button_group(const Theme& theme) {
    const QSize size(80, 20);
    platform::ImageList group(size);
    const ButtonState states[] = {ButtonState::normal, ButtonState::hover, ButtonState::pressed};
    constexpr int faces = 285;
    // Three faces for each of 95 buttons: index 20 is button 6 in state 2, pressed. Buttons from
    // 40 on use the glyphs again from 0.
    for (int index = 0; index < faces; ++index) {
        const int button = index / 3;
        group.append(button_face(theme, size, states[index % 3], button == 6 ? -1 : button % glyph_count));
    }
    for (const bool large : {true, false})
        for (const ButtonState state : {ButtonState::disabled, ButtonState::hover, ButtonState::normal})
            group.append(view_glyph(theme, large, state));
    return group;
}

// Gives 79 pictures: 0 to 39 plain, then 40 to 78 with glyphs 1 to 39 on a tile.
platform::ImageList list_icons(const Theme& theme, int side) {
    platform::ImageList icons(QSize(side, side));
    // Every glyph, then every glyph but the folder on a tile.
    for (int index = 0; index < 2 * glyph_count - 1; ++index) {
        QImage picture = blank(QSize(side, side));
        QPainter painter(&picture);
        draw_list_icon(painter, QRectF(0, 0, side, side), index, theme);
        painter.end();
        icons.append(picture);
    }
    return icons;
}

platform::ImageList glyph_pictures(const Theme& theme, int side, int count, bool faced, bool pressed) {
    // Commands first: document, magnifier, pencil, printer, refresh, mail, calendar, gear, ...
    static const int glyphs[] = {13, 17, 30, 24, 39, 8, 7, 11, 25, 29, 21, 36};
    platform::ImageList pictures(QSize(side, side));
    for (int index = 0; index < count; ++index) {
        // A count above 12 starts the table again: index 12 is the document once more.
        const int glyph = glyphs[index % 12];
        if (faced) {
            pictures.append(faced_glyph(theme, side, glyph, pressed));
            continue;
        }
        QImage picture = blank(QSize(side, side));
        QPainter painter(&picture);
        draw_glyph(painter, QRectF(0, 0, side, side), glyph, theme);
        painter.end();
        pictures.append(picture);
    }
    return pictures;
}

platform::ImageList calculator_keys(const Theme& theme, bool wide) {
    const QSize size = wide ? QSize(68, 24) : QSize(32, 24);
    const QStringList labels =
        wide ? QStringList{QStringLiteral("="), QStringLiteral("0"), QStringLiteral("清除"), QStringLiteral("退格")}
             : QStringLiteral("7 8 9 ÷ 4 5 6 × 1 2 3 − 0 . = + C ← % √").split(QLatin1Char(' '));
    platform::ImageList keys(size);
    for (const QString& label : labels) {
        // A digit or the decimal point makes a plain key, anything else an operation. at(0) needs
        // a label that is not empty, so the string above may hold no double space.
        const bool operation = !label.at(0).isDigit() && label != QStringLiteral(".");
        keys.append(key(theme, size, label, operation));
    }
    return keys;
}

platform::ImageList avatars(const Theme& theme, int kind) {
    platform::ImageList pictures(QSize(48, 48));
    // Six variants, one for each entry of the colour tables in avatar; a seventh would repeat the
    // first.
    for (int variant = 0; variant < 6; ++variant) pictures.append(avatar(theme, kind, variant));
    return pictures;
}

}  // namespace skin_assets
