#pragma once
// The hand-drawn online list: its column unit, size, bars, columns, links and row colours, and the
// ranking's duration texts. Pure.
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

namespace shell {

struct OnlineListShape {
    QSize list;  // size of the list canvas
    bool horizontal_bar = false;
    bool vertical_bar = false;
    QRect horizontal_bar_rect;
    QRect vertical_bar_rect;
    bool corner_visible = false;
    QRect corner_rect;

    bool operator==(const OnlineListShape&) const = default;
};

// The column unit w of the list: the width of "j", or half the width of a Chinese character (rounded up)
// when that is wider, so that a text of n GBK bytes fits in n units.
int online_unit(int j_width, int chinese_width);

// M: longest name in GBK bytes; rows; glyph: the unit w and the height of "j"; area: client size of the area canvas;
// bar_thickness: height of the horizontal bar and width of the vertical one (as designed).
OnlineListShape online_list_shape(int longest_name, int rows, QSize glyph, QSize area, int horizontal_bar_height,
                                  int vertical_bar_width);

// Left edge of a name of `name_length` bytes, centred in the name column.
int online_name_x(int longest_name, int name_length, int glyph_width);

enum class OnlineLink { none, short_message, mail };
// The link under the pointer at (x, y), for `rows` drawn rows.
OnlineLink online_link_at(int x, int y, int longest_name, int rows, QSize glyph);
// A click on a link row: a mail when x lies right of (M + 12) w, else a short message.
OnlineLink clicked_link(int x, int longest_name, int glyph_width);

// The fill of a row: the given colour, lightened toward white just enough for text of the given colour
// to read on it (a contrast ratio of at least 7:1).
QColor readable_row_colour(const QColor& fill, const QColor& text);

// Offset of the list canvas for a bar position: -(overflow × position / maximum), truncated.
int online_scroll_offset(int list_extent, int area_extent, int other_bar_extent, int position, int maximum);

// "59秒", "1分钟", "1.5小时", "1.04天": the accumulated online time in milliseconds.
QString online_duration_text(int64_t milliseconds);

}  // namespace shell
