/*
 * Computes where everything in the hand-drawn online list goes, which link a point hits, how rows
 * are tinted, and how durations read. Horizontal positions are counted in column units w from the
 * longest name's length M; rows follow each other every 23 pixels. draw_online_list uses the same
 * offsets and row height when it paints, so a change here has to be made there too, or clicks miss
 * the texts.
 */
#include "desktop/online_geometry.h"

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

// Two decimals at most, without trailing zeros.
QString decimal_text(double value) {
    // Two fixed decimals mean the text has a point, where the stripping of zeros stops: 1.50
    // becomes "1.5", and 10.00 becomes "10." and then "10", not "1".
    QString text = QString::number(std::round(value * 100.0) / 100.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Dividing the lighter by the darker makes the argument order irrelevant; black and white give
// 1.05 / 0.05 = 21, the largest ratio.
double contrast(const QColor& one, const QColor& other) {
    const double a = luminance(one) + 0.05;
    const double b = luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

}  // namespace

int online_unit(int j_width, int chinese_width) { return std::max(j_width, (chinese_width + 1) / 2); }

OnlineListShape online_list_shape(int longest_name, int rows, QSize glyph, QSize area, int horizontal_bar_height,
                                  int vertical_bar_width) {
    OnlineListShape shape;
    // The list is at least as large as the area. With M = 6, w = 8, 10 rows and an area of 200 by
    // 300 it is 224 by 300, so only the horizontal bar is needed.
    shape.list =
        QSize(std::max((longest_name + 22) * glyph.width(), area.width()), std::max(23 * rows + 2, area.height()));
    shape.horizontal_bar = shape.list.width() > area.width();
    shape.vertical_bar = shape.list.height() > area.height();
    const int bar_width = area.width() - (shape.vertical_bar ? vertical_bar_width : 0);
    const int bar_height = area.height() - (shape.horizontal_bar ? horizontal_bar_height : 0);
    shape.horizontal_bar_rect = QRect(0, area.height() - horizontal_bar_height, bar_width, horizontal_bar_height);
    shape.vertical_bar_rect = QRect(area.width() - vertical_bar_width, 0, vertical_bar_width, bar_height);
    shape.corner_rect = QRect(shape.vertical_bar_rect.left(), shape.horizontal_bar_rect.top(), vertical_bar_width,
                              horizontal_bar_height);
    shape.corner_visible = shape.horizontal_bar && shape.vertical_bar;
    return shape;
}

int online_name_x(int longest_name, int name_length, int glyph_width) {
    // Halving as a double keeps half units: M = 6, a name of 5 and w = 8 give 2.5 * 8 = 20. The 2
    // is the margin left of the longest name.
    return int((double(longest_name - name_length) / 2.0 + 2.0) * glyph_width);
}

OnlineLink online_link_at(int x, int y, int longest_name, int rows, QSize glyph) {
    // Integer division rounds toward zero, so a small negative y would otherwise count as row 0.
    if (longest_name == 0 || y < 0) return OnlineLink::none;
    const int row = y / 23;
    const int text_top = (24 - glyph.height()) / 2;
    // With a glyph height of 16 the text starts 4 pixels into the row, so in row 1 top is 27 and y
    // from 28 to 42 hits.
    const int top = text_top + 23 * row;
    if (row >= rows || !(top < y && y < top + glyph.height())) return OnlineLink::none;
    const int w = glyph.width();
    // The ranges cover the drawn texts: three Chinese characters take 6 units from M + 6, two take
    // 4 units from M + 16.
    if ((longest_name + 6) * w < x && x < (longest_name + 12) * w) return OnlineLink::short_message;
    if ((longest_name + 16) * w < x && x < (longest_name + 20) * w) return OnlineLink::mail;
    return OnlineLink::none;
}

OnlineLink clicked_link(int x, int longest_name, int glyph_width) {
    return x > (longest_name + 12) * glyph_width ? OnlineLink::mail : OnlineLink::short_message;
}

QColor readable_row_colour(const QColor& fill, const QColor& text) {
    constexpr int steps = 32;
    // Step 0 tries the fill itself, and each further step goes 1/32 of the way to white. If none
    // of them reaches the ratio, plain white is returned.
    for (int step = 0; step < steps; ++step) {
        const auto toward_white = [step](int channel) { return channel + (255 - channel) * step / steps; };
        const QColor row(toward_white(fill.red()), toward_white(fill.green()), toward_white(fill.blue()));
        if (contrast(row, text) >= 7.0) return row;
    }
    return QColor(Qt::white);
}

int online_scroll_offset(int list_extent, int area_extent, int other_bar_extent, int position, int maximum) {
    // Avoids dividing by zero. Otherwise, a list of 500 in an area of 300 with a 16 pixel bar, at
    // position 50 of 100, is moved by -108.
    if (maximum == 0) return 0;
    return int(-double(list_extent - area_extent + other_bar_extent) * position / maximum);
}

QString online_duration_text(int64_t milliseconds) {
    // Rounding to seconds comes before the unit is chosen, so 59600 ms becomes 60 s and reads
    // "1分钟", not "60秒".
    const int64_t seconds = std::llround(double(milliseconds) / 1000.0);
    if (seconds >= 86400) return decimal_text(double(seconds) / 86400.0) + QStringLiteral("天");
    if (seconds >= 3600) return decimal_text(double(seconds) / 3600.0) + QStringLiteral("小时");
    if (seconds >= 60) return decimal_text(double(seconds) / 60.0) + QStringLiteral("分钟");
    return QString::number(seconds) + QStringLiteral("秒");
}

}  // namespace shell
