/*
 * Computes positions and sizes purely from the rectangles and measures passed in. A position is
 * first chosen beside the main window or in its corner, then pushed back onto the available area
 * by kept_within.
 */
#include "assistant_placement.h"

#include <algorithm>

namespace {

constexpr int gap_beside = 8;
constexpr int corner_margin = 24;
constexpr int fewest_rows = 3;
constexpr int most_rows = 12;
constexpr int narrowest_list = 120;

// The coordinate that keeps an extent of `length` starting there within [first, first + room); the
// start of the room when it is too small.
int kept_within(int wanted, int length, int first, int room) {
    // Example: 900 wanted for a length of 300 in a room of 1080 from 0 gives 780.
    return std::max(first, std::min(wanted, first + room - length));
}

}  // namespace

QPoint assistant_position(const QRect& main_frame, const QRect& available, const QSize& frame_size) {
    // QRect::right() is the last pixel inside, hence the + 1: a main frame covering x 0 to 799
    // gives 808.
    const int beside_left = main_frame.right() + 1 + gap_beside;
    if (beside_left >= available.left() && beside_left + frame_size.width() <= available.right() + 1)
        return {beside_left, kept_within(main_frame.top(), frame_size.height(), available.top(), available.height())};
    const QPoint corner(main_frame.right() + 1 - corner_margin - frame_size.width(),
                        main_frame.bottom() + 1 - corner_margin - frame_size.height());
    return {kept_within(corner.x(), frame_size.width(), available.left(), available.width()),
            kept_within(corner.y(), frame_size.height(), available.top(), available.height())};
}

bool lies_on_an_available_area(const QRect& rect, const QList<QRect>& available_areas) {
    return rect.isValid() && std::any_of(available_areas.begin(), available_areas.end(),
                                         [&](const QRect& area) { return area.contains(rect); });
}

QSize fitted_list_size(const ListMeasures& measures) {
    const int shown_rows = std::clamp(measures.rows, fewest_rows, most_rows);
    // Exactly 12 rows still fit without a scroll bar; 15 rows of 20 pixels with a frame of 1 give
    // a height of 242.
    const int scroll_bar = measures.rows > most_rows ? measures.scroll_bar : 0;
    const int width = std::max(narrowest_list, measures.caption_width + scroll_bar + 2 * measures.frame);
    return {width, shown_rows * measures.row_height + 2 * measures.frame};
}
