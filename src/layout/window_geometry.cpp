/*
 * Computes the places of the main window's chrome from its present sizes without touching a
 * widget. In place_window_chrome the menu frame has to be settled first, since the splitter's top
 * and height are taken from it and the hide button from the splitter. While the menu is shown the
 * splitter's left sets the frame's width; while it is hidden the splitter goes to the frame's
 * left.
 */
#include "layout/window_geometry.h"

#include <algorithm>

namespace shell {

WindowChromePlacement place_window_chrome(const WindowChromeInput& input) {
    WindowChromePlacement out;
    const int w = input.client.width();
    const int h = input.client.height();
    out.banner = QRect(0, 0, w, input.banner.height());
    out.filler = QRect(w, 0, 0, input.banner.height());
    out.grip = QRect(w - 14, h - 16, 14, 16);

    out.menu_frame = input.menu_frame;
    out.splitter = input.splitter;
    if (input.menu_hidden) {
        // The column shrinks to a 5-pixel strip and the splitter moves onto it.
        out.menu_frame.setWidth(5);
        out.splitter.moveLeft(input.menu_frame.left());
    } else {
        out.menu_frame.setWidth(input.splitter.left() - input.menu_frame.left());
        out.menu_frame.setHeight(h - input.menu_frame.top() - input.status_bar_height - 3);
        out.menu_contents_sized = true;
        out.tab_control = QSize(out.menu_frame.width() - 12, out.menu_frame.height() - 36);
        out.tab_pages = QSize(out.tab_control.width(), out.menu_frame.height() - 36);
    }

    out.time_label_left = time_label_left(w, input.time_label_width);
    out.splitter.moveTop(out.menu_frame.top());
    out.splitter.setHeight(out.menu_frame.height());
    out.hide_button = QPoint(out.splitter.left(), (out.splitter.top() + out.splitter.height()) / 2);

    const int part1 = 150, part3 = 150, part4 = 110;
    // Part 2 takes what the others leave: a bar of 1000 with part 0 at 120 gives 1000 - 120 - 150
    // - 150 - 110 = 470.
    const int part2 = input.status_bar_width - input.status_part0_width - part1 - part3 - part4;
    out.status_part_widths[0] = part1;
    out.status_part_widths[1] = part2;
    out.status_part_widths[2] = part3;
    out.status_part_widths[3] = part4;

    // The banner sits at 0, 0; the menu bar fills the strip between it and the menu column.
    out.menu_bar_top = input.banner.height();
    out.menu_bar_width = w;
    out.menu_bar_height = input.menu_frame.top() - input.banner.height();
    return out;
}

int splitter_left_after_drag(int splitter_left, int old_left, int new_left, int client_width) {
    double target = std::max(new_left, 214);
    // Applied after the lower limit, so it wins on a narrow client: at a width of 400 the target
    // is 200, below 214.
    if (target > client_width / 2.0) target = client_width / 2.0;
    return int(splitter_left + (target - old_left));
}

int time_label_left(int client_width, int label_width) { return client_width - label_width - 8; }

}  // namespace shell
