/*
 * Turns window, splitter and label sizes into rectangles for the desktop, without touching a
 * widget or keeping state between calls. place_panel_area works first: it fixes the right column's
 * width, puts the date panel in it, gives the rest to the viewport and then divides the content
 * canvas by the number of panels. The date panel's size then feeds place_panel_interior and
 * place_date_panel_contents, which share the gap constants with date_panel_minimum_height. The
 * last two functions line up buttons from a right edge.
 */
#include "desktop/panel_area_geometry.h"

#include <algorithm>

namespace shell {
namespace {

// A rectangle from floating-point values, each truncated toward zero.
QRect pixels(double left, double top, double width, double height) {
    return QRect(int(left), int(top), int(width), int(height));
}

// Lays out frames 1 to count (1-based) in two columns of rows rh high, 5 pixels apart, adding the left
// column's heights to the content height.
void place_two_columns(int count, double content_width, double row_height, std::vector<QRect>& frames,
                       double& content_height) {
    // The right column starts 5 pixels after the halfway point and gives up those pixels itself: a
    // content width of 400 makes the left frame 200 wide and the right one 195, starting at 205.
    const double half = content_width / 2;
    for (int k = 1; k <= count; ++k) {
        // Panels 1 and 2 share row 0, 3 and 4 row 1. With rows 200 high, panel 3 starts at 205.
        const int row = k % 2 == 1 ? (k - 1) / 2 : (k - 2) / 2;
        const double top = row * row_height + row * 5;
        if (k % 2 == 1) {
            frames[k - 1] = pixels(0, top, half, row_height);
            // Only row heights are added here; the caller adds the 5-pixel gaps between rows to
            // the total.
            content_height += row_height;
        } else {
            frames[k - 1] = pixels(half + 5, top, content_width - half - 5, row_height);
        }
    }
}

// Gaps in the date panel: under the title, between the caption row and the grid, between the grid and
// the schedule list, and under the list.
constexpr int gap_under_title = 5;
// The minimum height and the actual placement both use these gaps, so a change here moves both
// together.
constexpr int gap_under_caption = 2;
constexpr int gap_under_grid = 5;
constexpr int gap_under_schedule = 5;

}  // namespace

// With a 1200-pixel window and panel_area_left 187, 1000 pixels are shared and the column gets
// 450; a grid 500 wide would raise that to 510.
int right_column_width(int window_width, int panel_area_left, int grid_width) {
    const double shared = window_width - 13 - panel_area_left;
    return std::max(grid_width + 10, int(shared * right_column_share));
}

int date_panel_minimum_height(int title_height, int month_caption_height, int grid_height,
                              int schedule_minimum_height) {
    return title_height + gap_under_title + month_caption_height + gap_under_caption + grid_height + gap_under_grid +
           schedule_minimum_height + gap_under_schedule;
}

// Frames 1 to n - 1 fill the content canvas from its own origin, while the last of two or more
// goes above the date panel in main window coordinates. A single panel stays in the canvas.
PanelAreaPlacement place_panel_area(const PanelAreaInput& input) {
    PanelAreaPlacement out;
    const int n = input.visible_panels;
    const QRect& s = input.splitter;
    const double splitter_height = s.height();
    const double x0 = s.left() + s.width();

    const int date_width = right_column_width(input.window_width, int(x0), input.grid.width());
    // The 13 pixels taken off the shared width are split here: 7 to the right of the date panel
    // and 6 between it and the viewport.
    const int date_left = input.window_width - date_width - 7;
    if (n == 1) {
        out.date_panel = QRect(date_left, s.top(), date_width, s.height());
    } else {
        const double lowest = date_panel_minimum_height(input.date_title_height, input.month_caption_height,
                                                        input.grid.height(), input.schedule_minimum_height);
        // The panel hangs from the splitter's bottom edge, so when its minimum exceeds half the
        // height it grows upward and the frame above it shrinks.
        const double h = std::max(splitter_height / 2, lowest);
        out.date_panel = pixels(date_left, s.top() + splitter_height - h, date_width, h);
    }

    out.viewport = pixels(x0, s.top(), (input.window_width - date_width - 13) - x0, s.height());
    out.scroll_bar =
        QRect(out.viewport.width() - input.scroll_bar_width, 0, input.scroll_bar_width, out.viewport.height());
    // The bar's width is reserved even when scrolling is disabled, so frames keep their width when
    // the content starts to overflow.
    out.content_width = out.viewport.width() - input.scroll_bar_width;
    const double cw = out.content_width;
    out.scroll_bar_visible = n > 0;

    const QRect right_column(out.date_panel.left(), s.top(), out.date_panel.width(),
                             s.height() - out.date_panel.height() - 5);
    // A negative count is treated as none. Each branch below may then index frames directly,
    // because the vector already has n entries.
    out.frames.assign(std::max(n, 0), QRect());
    out.last_in_right_column = n >= 2;
    if (n >= 2) out.frames[n - 1] = right_column;

    double tot = 0;
    if (n == 1 || n == 2) {
        out.frames[0] = pixels(0, 0, cw, splitter_height);
        tot += out.frames[0].height();
    } else if (n == 3) {
        // With a splitter height of 600 the two stacked frames get 295 and 300, which with the
        // 5-pixel gap fill it exactly. In a low window the 126 minimum wins and the total exceeds
        // the viewport.
        const double h1 = std::max(splitter_height / 2 - 5, minimum_panel_height);
        out.frames[0] = pixels(0, 0, cw, h1);
        tot += h1;
        const double h2 = std::max(splitter_height - h1 - 5, minimum_panel_height);
        out.frames[1] = pixels(0, h1 + 5, cw, h2);
        tot += h2 + 5;
    } else if (n >= 5 && n % 2 == 1) {
        // An even number of panels remains for the canvas, so they pair up in (n - 1) / 2 rows.
        // For n = 7 and height 600, rows are 200 high, two of them plus gaps take 410, and the
        // last pair gets the remaining 190.
        const double rh = std::max(splitter_height / ((n - 1) / 2), minimum_panel_height);
        place_two_columns(n - 3, cw, rh, out.frames, tot);
        const double rows_above = rh * (n - 3) / 2 + (n - 3) * 5.0 / 2;
        const double lh = std::max(splitter_height - rows_above, minimum_panel_height);
        const double half = cw / 2;
        out.frames[n - 3] = pixels(0, rows_above, half, lh);
        out.frames[n - 2] = pixels(half + 5, rows_above, cw - half - 5, lh);
        tot += lh;
        tot += (n - 3) * 5.0 / 2;
    } else if (n >= 4) {
        // Only even counts arrive here, which leaves an odd number for the canvas: the last of
        // them spans both columns. For n = 4 and height 600, one pair is 300 high and the wide
        // frame below starts at 305 with height 295.
        const double rh = std::max(splitter_height / (n / 2), minimum_panel_height);
        const double rows_above = rh * (n - 2) / 2 + (n - 2) * 5.0 / 2;
        const double lh = std::max(splitter_height - rows_above, minimum_panel_height);
        out.frames[n - 2] = pixels(0, rows_above, cw, lh);
        tot += lh;
        place_two_columns(n - 2, cw, rh, out.frames, tot);
        tot += (n - 2) * 5.0 / 2;
    }

    out.content_height = int(tot);
    // For n = 7 and height 300 the rows are held at 126, the content is 388 high and the bar runs
    // from 0 to 88.
    out.scroll_enabled = tot > out.viewport.height();
    // A scroll bar's range never ends below its start: content that fits gives the range 0 to 0.
    out.scroll_maximum = out.scroll_enabled ? int(tot - out.viewport.height()) : 0;
    return out;
}

// The middle label takes what two left labels leave, so the right label is taken to be as wide as
// the left: a 400-pixel frame with 60-pixel labels gives a middle of 280 and a right label at 340.
PanelInteriorPlacement place_panel_interior(QSize frame, QSize left_label, int list_top) {
    PanelInteriorPlacement out;
    out.left_label = QPoint(0, 0);
    const int middle_width = frame.width() - 2 * left_label.width();
    out.middle_label = QRect(left_label.width(), 0, middle_width, 0);
    out.right_label = QPoint(left_label.width() + middle_width, 0);
    out.list = QRect(5, left_label.height() + 5, frame.width() - 10, frame.height() - list_top - 5);
    return out;
}

DatePanelPlacement place_date_panel_contents(int schedule_left, QRect middle_title, QSize panel, int grid_height,
                                             int month_caption_height, int schedule_minimum_height) {
    DatePanelPlacement out;
    const int width = panel.width() - 2 * schedule_left;
    const int caption_top = middle_title.top() + middle_title.height() + gap_under_title;
    // Square buttons at both ends of the caption row, the caption between them.
    const int button = month_caption_height;
    out.previous_month = QRect(schedule_left, caption_top, button, button);
    out.next_month = QRect(schedule_left + width - button, caption_top, button, button);
    out.month_caption = QRect(schedule_left + button, caption_top, width - 2 * button, month_caption_height);
    const int grid_top = caption_top + month_caption_height + gap_under_caption;
    const int room = panel.height() - grid_top - gap_under_grid - schedule_minimum_height - gap_under_schedule;
    const int wanted = int(width * grid_height_share_of_width);
    // The design height is applied last and so wins over the room. For width 400 the grid wants
    // 160: with 200 of room and a design height of 150 it gets 160, with 120 of room it stays at
    // 150.
    const int height = std::max(grid_height, std::min(wanted, room));
    out.grid = QRect(schedule_left, grid_top, width, height);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 to reach the first row
    // below the grid.
    out.schedule_top = out.grid.bottom() + 1 + gap_under_grid;
    out.schedule_height = panel.height() - out.schedule_top - gap_under_schedule;
    return out;
}

ViewButtonPlacement place_view_buttons(QRect middle_title, int small_icons_width, int large_icons_width) {
    ViewButtonPlacement out;
    const int top = middle_title.top() + 3;
    out.small_icons = QPoint(middle_title.left() + middle_title.width() - small_icons_width, top);
    out.large_icons = QPoint(out.small_icons.x() - large_icons_width - 2, top);
    return out;
}

// Starting 5 past the edge cancels the gap for the last button. Widths 40 and 60 with edge 200
// give lefts 95 and 140.
std::vector<int> place_command_buttons(const std::vector<int>& widths, int right_edge) {
    std::vector<int> lefts(widths.size());
    int next_right = right_edge + 5;
    // The index is unsigned, so it is tested before it is decremented; an empty list skips the
    // loop.
    for (std::size_t i = widths.size(); i-- > 0;) {
        lefts[i] = next_right - 5 - widths[i];
        next_right = lefts[i];
    }
    return lefts;
}

}  // namespace shell
