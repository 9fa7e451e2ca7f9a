#pragma once
// Where the desktop panels, the date panel and the panel viewport go: pure geometry, sizes in and
// placements out. Arithmetic runs in floating point; a value stored as a pixel is truncated toward zero.
#include <QRect>
#include <QSize>

#include <vector>

namespace shell {

struct PanelAreaInput {
    int visible_panels = 0;
    // 分隔条1 in the main window's client coordinates.
    QRect splitter;
    // Client width of the main window.
    int window_width = 0;
    // 高级表格_日期 at its design size (not its size now, which follows the date panel's width), and
    // the date panel's left title label 标签_日期_左.
    QSize grid;
    int date_title_height = 0;
    // The month caption row between the date panel's title and the grid, and the least height the
    // schedule list keeps under the grid (its column titles and two rows).
    int month_caption_height = 0;
    int schedule_minimum_height = 0;
    // Width of the scroll bar 多功能条_外形框.
    int scroll_bar_width = 0;
};

struct PanelAreaPlacement {
    // 外形框_日期 in the main window.
    QRect date_panel;
    // 画板_外形框_底画板 in the main window.
    QRect viewport;
    // 多功能条_外形框 inside the viewport (its width unchanged).
    QRect scroll_bar;
    bool scroll_bar_visible = false;
    // 画板_外形框_显示画板: its width, and its height (the content height).
    int content_width = 0;
    int content_height = 0;
    // The scroll bar's maximum position; disabled when the content fits the viewport, which then
    // resets the content to the top and the bar to position 0.
    int scroll_maximum = 0;
    bool scroll_enabled = false;
    // Frames of the visible panels in panel_windows order: the last one lies in the main window (the
    // right column) when there are two or more, the others in the content canvas.
    std::vector<QRect> frames;
    bool last_in_right_column = false;
};

// The smallest height of a row of panels.
constexpr double minimum_panel_height = 126;

// The share of the width right of the splitter (less the 13-pixel gaps) that the right column takes.
constexpr double right_column_share = 0.45;

// Width of the right column (the date panel and the panel above it): its share of the width that the
// viewport and the right column divide between them (window width - 13 - panel_area_left), never less
// than the grid's design width + 10.
int right_column_width(int window_width, int panel_area_left, int grid_width);

// The least height of the date panel: title, month caption, grid and the schedule list's least height
// with the gaps between them.
int date_panel_minimum_height(int title_height, int month_caption_height, int grid_height, int schedule_minimum_height);

PanelAreaPlacement place_panel_area(const PanelAreaInput& input);

// The inside of a panel: the three title labels along the top, the list below them.
struct PanelInteriorPlacement {
    QPoint left_label;
    // Left, top and width of the middle label (its height unchanged).
    QRect middle_label;
    QPoint right_label;
    QRect list;
};

// frame: the frame's size; left_label: the left title label's size; list_top: the list's top before
// this arrangement.
PanelInteriorPlacement place_panel_interior(QSize frame, QSize left_label, int list_top);

// The date panel's contents under its title (after its interior is arranged): the month caption row
// (previous-month button, caption, next-month button), the grid as wide as the schedule list, and the
// schedule list down to 5 pixels above the panel's bottom.
struct DatePanelPlacement {
    QRect previous_month;
    QRect month_caption;
    QRect next_month;
    QRect grid;
    // Top and height of 超级列表框_日程 (left and width unchanged).
    int schedule_top = 0;
    int schedule_height = 0;
};

// The grid keeps its design height until it is wide enough for more: it grows to this share of its
// width, as far as the schedule list keeps its least height below it.
constexpr double grid_height_share_of_width = 0.4;

// schedule_left: the list's left (its width is the panel's width less that margin on both sides);
// middle_title: 标签_日期_中; panel: the date panel's size; grid_height: the grid's design height.
DatePanelPlacement place_date_panel_contents(int schedule_left, QRect middle_title, QSize panel, int grid_height,
                                             int month_caption_height, int schedule_minimum_height);

// The shortcut panel's two view buttons at the right end of its middle title label.
struct ViewButtonPlacement {
    QPoint small_icons;
    QPoint large_icons;
};

ViewButtonPlacement place_view_buttons(QRect middle_title, int small_icons_width, int large_icons_width);

// Lefts of the command buttons placed right to left with 5-pixel gaps, the last button (exit) ending at
// right_edge; widths in the buttons' order from the left (刷新 … 退出), lefts in the same order.
std::vector<int> place_command_buttons(const std::vector<int>& widths, int right_edge);

}  // namespace shell
