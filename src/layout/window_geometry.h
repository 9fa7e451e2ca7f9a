#pragma once
// Where the main window's fixed chrome goes on each arrangement: banner row, menu column, splitter,
// grip, status bar parts and menu bar. Pure geometry: the current sizes and positions in, placements out.
#include <QRect>
#include <QSize>

namespace shell {

struct WindowChromeInput {
    // Client size of the main window.
    QSize client;
    // 标签_顶边.
    QSize banner;
    // 菜单外形框 as it is now.
    QRect menu_frame;
    // 分隔条1 as it is now.
    QRect splitter;
    bool menu_hidden = false;
    int status_bar_height = 0;
    int status_bar_width = 0;
    // Width of status bar part 0 (it keeps its design width).
    int status_part0_width = 0;
    int time_label_width = 0;
};

struct WindowChromePlacement {
    // 标签_顶边 spans the client width (its picture keeps its ends and stretches its centre); the filler
    // 标签22 right of it is left with no width.
    QRect banner;
    QRect filler;
    QRect grip;
    // 菜单外形框 after the arrangement; with the menu column hidden only its width changes.
    QRect menu_frame;
    // Size of 选择夹1 and of the three pages' units; not touched while the menu column is hidden.
    bool menu_contents_sized = false;
    QSize tab_control;
    QSize tab_pages;
    QRect splitter;
    QPoint hide_button;
    int time_label_left = 0;
    // Widths of status bar parts 1 to 4 (part 0 keeps its own).
    int status_part_widths[4] = {0, 0, 0, 0};
    // 画板_菜单画板: top, width and height (its left unchanged).
    int menu_bar_top = 0;
    int menu_bar_width = 0;
    int menu_bar_height = 0;
};

WindowChromePlacement place_window_chrome(const WindowChromeInput& input);

// The left the splitter moves to when dragged from old_left to new_left: the drop point kept between
// 214 and half the client width.
int splitter_left_after_drag(int splitter_left, int old_left, int new_left, int client_width);

// The left of 透明标签_时间, 8 pixels from the right edge of the client area.
int time_label_left(int client_width, int label_width);

}  // namespace shell
