#pragma once
// Where the menu bar's entries go: pure geometry in canvas pixels, and which entry lies under a point.
#include <QList>
#include <QRect>
#include <QSize>
#include <QVector>

#include <cstdint>

namespace shell {

struct MenuBarSizes {
    int canvas_height = 0;
    // Height of the text "易" in the canvas font.
    int text_height = 0;
    QList<int> picture_widths;
    QList<int> name_widths;
    // Entries and the overflow entry end at or before this x.
    int room_right = 0;
    // Width of the overflow mark "»" in the canvas font.
    int overflow_mark_width = 0;
};

// g = (canvas height - text height) / 2 is both the names' top and the gap unit; each entry is its
// picture, a gap g and its name, and the next picture starts 2g after the name. The leading entries
// that end within the room are drawn. When not all of them fit, the overflow entry "»" takes the place
// of the next entry, 2g after the last name, in a box reaching g either side of the mark; entries are
// dropped from the end until that box fits too. When not even the box fits alone, nothing is drawn.
struct MenuBarPlacement {
    int gap = 0;
    // The entries drawn, in order.
    QVector<int32_t> starts;      // left edge of each entry (its picture)
    QVector<int32_t> widths;      // picture + gap + name
    QVector<int32_t> name_lefts;  // left edge of each name
    bool overflow = false;
    // Where "»" is written (its top is the gap) and the span that answers to the pointer.
    int overflow_mark_left = 0;
    int overflow_left = 0;
    int overflow_width = 0;
};
MenuBarPlacement place_menu_bar(const MenuBarSizes& sizes);

// The right end of the room for entries on a canvas of that size: a clearance before the leftmost
// button lying in the canvas's strip (button rectangles in canvas coordinates), or the canvas's width.
int menu_bar_room_right(QSize canvas, const QList<QRect>& buttons);
// Pixels left free between the last entry and the buttons.
constexpr int menu_bar_button_clearance = 8;

// The id of the entry whose drawn span holds x strictly inside, or -1.
int32_t menu_bar_entry_at(const QVector<int32_t>& starts, const QVector<int32_t>& widths, const QVector<int32_t>& ids,
                          int x);

}  // namespace shell
