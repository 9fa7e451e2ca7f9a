/*
 * Decides from measured widths alone which menu entries fit on the bar and where. place_menu_bar
 * goes left to right until an entry would pass room_right, then gives up entries from the end
 * until the overflow mark fits too. menu_bar_room_right supplies that limit, and menu_bar_entry_at
 * reads the resulting spans back for a pointer position.
 */
#include "menu/menu_bar_placement.h"

#include <algorithm>

namespace shell {

MenuBarPlacement place_menu_bar(const MenuBarSizes& sizes) {
    MenuBarPlacement placement;
    const int g = (sizes.canvas_height - sizes.text_height) / 2;  // truncated toward zero, negative on a low canvas
    placement.gap = g;
    const qsizetype count = std::min(sizes.picture_widths.size(), sizes.name_widths.size());
    int x = g;
    for (qsizetype i = 0; i < count; ++i) {
        const int picture_width = sizes.picture_widths.at(i);
        const int width = picture_width + g + sizes.name_widths.at(i);
        // Stops at the first entry that does not fit, even if a later one is narrower, so the
        // drawn entries stay an unbroken run from the start.
        if (x + width > sizes.room_right) break;
        placement.starts.append(x);
        placement.name_lefts.append(x + picture_width + g);
        placement.widths.append(width);
        // With a canvas of 30 and text of 16 the gap is 7; a picture of 16 and a name of 40 make a
        // width of 63, so the next entry starts at 7 + 63 + 14 = 84.
        x += width + 2 * g;
    }
    if (placement.starts.size() == count) return placement;

    // The mark stands where the next entry would start; its box reaches a gap either side of it.
    const int padding = std::max(g, 0);
    // Tries the mark after all the fitted entries first, then after one fewer each round; at 0 it
    // stands where the first entry would.
    for (qsizetype drawn = placement.starts.size(); drawn >= 0; --drawn) {
        const int mark_left = drawn == 0 ? g : placement.starts.at(drawn - 1) + placement.widths.at(drawn - 1) + 2 * g;
        if (mark_left + sizes.overflow_mark_width + padding > sizes.room_right) continue;
        placement.starts.resize(drawn);
        placement.name_lefts.resize(drawn);
        placement.widths.resize(drawn);
        placement.overflow = true;
        placement.overflow_mark_left = mark_left;
        placement.overflow_left = mark_left - padding;
        placement.overflow_width = sizes.overflow_mark_width + 2 * padding;
        return placement;
    }
    // Not even the mark alone fits, so the bar stays empty.
    placement.starts.clear();
    placement.name_lefts.clear();
    placement.widths.clear();
    return placement;
}

int menu_bar_room_right(QSize canvas, const QList<QRect>& buttons) {
    // Only buttons overlapping the bar's height limit the room: on a canvas 30 high, one with its
    // top at 30 lies below and is ignored.
    int right = canvas.width();
    for (const QRect& button : buttons)
        if (!button.isEmpty() && button.top() < canvas.height() && button.bottom() >= 0)
            right = std::min(right, button.left() - menu_bar_button_clearance);
    return right;
}

int32_t menu_bar_entry_at(const QVector<int32_t>& starts, const QVector<int32_t>& widths, const QVector<int32_t>& ids,
                          int x) {
    // ids may be longer than starts, hence the three bounds. A start of 7 and a width of 63 accept
    // x from 8 to 69.
    for (qsizetype i = 0; i < starts.size() && i < widths.size() && i < ids.size(); ++i)
        if (starts.at(i) < x && x < starts.at(i) + widths.at(i)) return ids.at(i);
    return -1;
}

}  // namespace shell
