/*
 * Places the desktop panels with their scroll bar, the date panel with its calendar and schedule,
 * and the command buttons. arrange_panel_area works from the outside in: it rebuilds
 * session().panel_windows, gets the outer rectangles from place_panel_area, applies them, and then
 * fills each panel. The order matters, because the inner placements read sizes and positions set
 * by the steps before them. The button list is shared with command_button_frames, which reports
 * where the buttons are on the screen.
 */
#include <memory>

#include "desktop/module_panel.h"
#include "desktop/panel_area_geometry.h"
#include "desktop/panel_interior.h"
#include "layout/main_window_layout.h"
#include "layout/unit_placement.h"
#include "platform/units/bar.h"
#include "platform/units/canvas.h"
#include "platform/units/grid.h"
#include "platform/units/image_button.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/shape_box.h"
#include "platform/units/splitter.h"
#include "plugins/trace.h"
#include "session/main_window_design.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {
namespace {

// The command buttons at the top right of the desktop, left to right.
std::vector<platform::ImageButton*> command_buttons() {
    // The order is the left-to-right order on screen, as the widths are handed to the placement in
    // this order. A missing button is skipped and leaves no gap.
    std::vector<platform::ImageButton*> buttons;
    const MainWindowUnits& u = units();
    for (platform::ImageButton* button :
         {u.超级按钮_刷新, u.超级按钮_界面设置, u.超级按钮_筛选, u.超级按钮_关于, u.超级按钮_注销, u.超级按钮_退出})
        if (button != nullptr) buttons.push_back(button);
    return buttons;
}

// A unit's size in the design table.
QSize design_size(const char* name) {
    const QString wanted = QString::fromUtf8(name);
    for (const UnitDesign& design : main_window_units())
        if (design.name == wanted) return design.geometry.size();
    // A name that is not in the table gives an invalid size, with width and height -1.
    return {};
}

// The schedule list's least height: its column titles and two rows in its font, with its frame.
int schedule_minimum_height(const QWidget* schedule) {
    // Six pixels are added to the font's height for each line: a font height of 14 gives lines of
    // 20 and a least height of 3 * 20 + 2 = 62.
    const int line = schedule->fontMetrics().height() + 6;
    return 3 * line + 2;
}

// The frames' parents and places, the content canvas and its scroll bar.
void place_frames(const PanelAreaPlacement& p, platform::Canvas* content, platform::Bar* scroll_bar) {
    const int n = int(session().panel_windows.size());
    for (int k = 1; k <= n; ++k) {
        platform::ShapeBox* frame = session().panel_windows[k - 1]->shape_box();
        // Just the last panel can go to the right column: with three panels and the flag set, 1
        // and 2 go on the content canvas and 3 on the main window.
        const bool right_column = p.last_in_right_column && k == n;
        // The parent comes first, because the rectangle placed next is relative to it.
        reparent_unit(frame, right_column ? static_cast<QWidget*>(main_window()) : content);
        place_unit(frame, p.frames[k - 1]);
    }
    content->resize(content->width(), p.content_height);
    scroll_bar->set_maximum(p.scroll_maximum);
    scroll_bar->setEnabled(p.scroll_enabled);
    // With nothing to scroll, a canvas still shifted up from earlier scrolling would keep its top
    // panels out of view. It is moved back directly, so its place does not depend on the bar
    // reporting the change.
    if (!p.scroll_enabled) {
        content->move(content->x(), 0);
        scroll_bar->set_value(0);
    }
}

}  // namespace

void arrange_panel_area() {
    platform::Window* window = main_window();
    auto* splitter = units().分隔条1;
    auto* date_panel = units().外形框_日期;
    auto* grid = units().高级表格_日期;
    auto* viewport = units().画板_外形框_底画板;
    auto* content = units().画板_外形框_显示画板;
    auto* scroll_bar = units().多功能条_外形框;
    auto* date_left = units().标签_日期_左;
    auto* date_middle = units().标签_日期_中;
    auto* schedule = units().超级列表框_日程;
    auto* previous_month = units().previous_month;
    auto* month_caption = units().month_caption;
    auto* next_month = units().next_month;
    // All of these are used below without further checks, so a missing one leaves the whole area
    // as it was.
    if (window == nullptr || splitter == nullptr || date_panel == nullptr || grid == nullptr || viewport == nullptr ||
        content == nullptr || scroll_bar == nullptr || date_left == nullptr || date_middle == nullptr ||
        schedule == nullptr || previous_month == nullptr || month_caption == nullptr || next_month == nullptr)
        return;
    const QString code = QStringLiteral("001_001_2002_020");
    plugins::trace(code);
    // Must come before the count below and before place_frames, which both use panel_windows.
    rebuild_visible_panels();
    // The design size is used because the grid itself is resized further down. Its current size
    // would carry one arrangement's result into the next.
    const QSize grid_design = design_size("高级表格_日期");
    const int schedule_least = schedule_minimum_height(schedule);

    const PanelAreaPlacement p = place_panel_area({
        .visible_panels = int(session().panel_windows.size()),
        .splitter = splitter->geometry(),
        .window_width = window->width(),
        .grid = grid_design,
        .date_title_height = date_left->height(),
        .month_caption_height = month_caption->height(),
        .schedule_minimum_height = schedule_least,
        .scroll_bar_width = scroll_bar->width(),
    });
    date_panel->setGeometry(p.date_panel);
    viewport->setGeometry(p.viewport);
    scroll_bar->setGeometry(p.scroll_bar);
    // Just the width is set here. The height follows in place_frames.
    content->resize(p.content_width, content->height());
    scroll_bar->setVisible(p.scroll_bar_visible);
    place_frames(p, content, scroll_bar);

    // The panels lay out their interiors after their frames have taken their new sizes.
    for (const std::shared_ptr<ModulePanel>& panel : session().panel_windows) panel->lay_out();
    arrange_panel_interior(units().外形框_快捷方式, units().标签_快捷方式_左, units().标签_快捷方式_中,
                           units().标签_快捷方式_右, units().超级列表框_快捷方式, QStringLiteral("快捷方式"));
    // The schedule is placed twice, first as the panel's list and then below the calendar. It
    // stays hidden until the second placement, so the first is not seen.
    schedule->hide();
    arrange_panel_interior(date_panel, date_left, date_middle, units().标签_日期_右, schedule,
                           QStringLiteral("最新日程提醒"));
    plugins::trace(code);

    // Read after arrange_panel_interior, which was given both the schedule and the middle title
    // label to arrange.
    const DatePanelPlacement dates =
        place_date_panel_contents(schedule->x(), date_middle->geometry(), date_panel->size(), grid_design.height(),
                                  month_caption->height(), schedule_least);
    previous_month->setGeometry(dates.previous_month);
    month_caption->setGeometry(dates.month_caption);
    next_month->setGeometry(dates.next_month);
    grid->setGeometry(dates.grid);
    // The left edge and width are kept from the interior arrangement. Just the top and height
    // change, to make room for the calendar.
    schedule->setGeometry(schedule->x(), dates.schedule_top, schedule->width(), dates.schedule_height);
    schedule->show();

    auto* shortcuts_middle = units().标签_快捷方式_中;
    auto* small_icons = units().画板_快捷方式_小图标;
    auto* large_icons = units().画板_快捷方式_大图标;
    // These units are optional: without them the view buttons are skipped and the command buttons
    // are still placed.
    if (shortcuts_middle != nullptr && small_icons != nullptr && large_icons != nullptr) {
        const ViewButtonPlacement views =
            place_view_buttons(shortcuts_middle->geometry(), small_icons->width(), large_icons->width());
        small_icons->move(views.small_icons);
        large_icons->move(views.large_icons);
    }

    const std::vector<platform::ImageButton*> buttons = command_buttons();
    std::vector<int> widths;
    for (platform::ImageButton* button : buttons) widths.push_back(button->width());
    // The right edge is left plus width, since QRect::right() is one less: left 700 and width 200
    // give 900, not 899.
    const std::vector<int> lefts = place_command_buttons(widths, p.date_panel.left() + p.date_panel.width());
    // Widths, lefts and buttons share one index, so the placement must return an entry for each
    // width. The vertical position is kept.
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->move(lefts[i], buttons[i]->y());
}

QList<QRect> command_button_frames() {
    QList<QRect> frames;
    for (const platform::ImageButton* button : command_buttons()) {
        // isVisible is false while the main window is hidden, so the list is then empty.
        if (button->isVisible()) frames << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
    return frames;
}

}  // namespace shell
