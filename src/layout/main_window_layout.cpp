/*
 * Arranges the main window from the current sizes of its units. arrange_main_window measures them,
 * has place_window_chrome work out the rectangles, applies these, and then lets the panel area and
 * the menu bar follow. The menu column's state lives in session().menu_hidden, which
 * toggle_menu_column flips before running the same arrangement. rebuild_visible_panels derives the
 * list of shown panels from the slots, which hold the lasting order.
 */
#include "layout/main_window_layout.h"

#include <QApplication>
#include <QPalette>

#include "desktop/date_label.h"
#include "desktop/module_panel.h"
#include "desktop/panel_interior.h"
#include "layout/layout_report.h"
#include "layout/unit_placement.h"
#include "layout/window_geometry.h"
#include "menu/menu_bar.h"
#include "platform/units/canvas.h"
#include "platform/units/colour.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/shape_box.h"
#include "platform/units/splitter.h"
#include "platform/units/status_bar.h"
#include "platform/units/tab_control.h"
#include "platform/units/transparent_label.h"
#include "platform/units/tree_view.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {
namespace {

// Takes a null unit, so the optional ones can be passed without a check.
void resize_unit(QWidget* widget, QSize size) {
    if (widget != nullptr) widget->resize(size);
}

}  // namespace

void arrange_main_window() {
    platform::Window* window = main_window();
    auto* banner = units().标签_顶边;
    auto* menu_frame = units().菜单外形框;
    auto* splitter = units().分隔条1;
    auto* status_bar = units().状态条1;
    auto* time_label = units().透明标签_时间;
    // These units supply the measurements for the placement, so if one is missing nothing is
    // moved.
    if (window == nullptr || banner == nullptr || menu_frame == nullptr || splitter == nullptr ||
        status_bar == nullptr || time_label == nullptr)
        return;
    const QString code = QStringLiteral("001_001_2001_006");
    plugins::trace(code);

    // Everything is measured before the first unit moves, so no input is a result of this same
    // pass.
    const WindowChromePlacement p = place_window_chrome({
        .client = window->size(),
        .banner = banner->size(),
        .menu_frame = menu_frame->geometry(),
        .splitter = splitter->geometry(),
        .menu_hidden = session().menu_hidden,
        .status_bar_height = status_bar->height(),
        .status_bar_width = status_bar->width(),
        .status_part0_width = status_bar->part_width(0),
        .time_label_width = time_label->width(),
    });
    banner->setGeometry(p.banner);
    place_unit(units().标签22, p.filler);
    auto* grip = units().画板_状态条;
    place_unit(grip, p.grip);
    // Drawn after placing, because the lines run to the canvas's current right and bottom edges.
    draw_size_grip(grip);

    menu_frame->setGeometry(p.menu_frame);
    if (p.menu_contents_sized) {
        resize_unit(units().选择夹1, p.tab_control);
        const MainWindowUnits& u = units();
        for (QWidget* page_unit : std::initializer_list<QWidget*>{u.树型框_主菜单, u.画板_底画板, u.超级列表框_时长})
            resize_unit(page_unit, p.tab_pages);
    }
    plugins::trace(code);
    plugins::trace(code);

    time_label->move(p.time_label_left, time_label->y());
    show_date_label();
    splitter->setGeometry(p.splitter);
    move_unit(units().超级按钮2, p.hide_button);
    // Part 0 keeps its width, which was an input above. Parts 1 to 4 take array entries 0 to 3.
    for (int part = 1; part <= 4; ++part) status_bar->set_part_width(part, p.status_part_widths[part - 1]);

    // Has to follow the splitter's setGeometry, since the panel area is worked out from the
    // splitter's new rectangle.
    arrange_panel_area();

    if (auto* menu_bar = units().画板_菜单画板)
        menu_bar->setGeometry(menu_bar->x(), p.menu_bar_top, p.menu_bar_width, p.menu_bar_height);
    // Drawn once the canvas has its new size.
    draw_menu_bar();
    schedule_layout_report();
}

void rebuild_visible_panels() {
    session().panel_windows = session().panel_slots;
    // Going backwards, a removal shifts just entries already checked: from A, hidden B and C,
    // removing index 1 leaves A and C.
    for (qsizetype i = session().panel_windows.size(); i-- > 0;)
        if (session().panel_windows[i] == nullptr || session().panel_windows[i]->visible() != 1)
            session().panel_windows.removeAt(i);
}

void toggle_menu_column() {
    const QString code = QStringLiteral("001_001_2001_024");
    plugins::trace(code);
    auto* splitter = units().分隔条1;
    if (session().menu_hidden) {
        session().menu_hidden = false;
        if (splitter != nullptr) splitter->move(session().saved_splitter_left, splitter->y());
    } else {
        session().menu_hidden = true;
        // The position is saved before the arrangement below can move the splitter. Showing the
        // column again puts it back there.
        if (splitter != nullptr) session().saved_splitter_left = splitter->x();
    }
    arrange_main_window();
    plugins::trace(code);
}

void draw_size_grip(platform::Canvas* canvas) {
    if (canvas == nullptr) return;
    canvas->set_auto_redraw(true);
    const int w = canvas->width();
    const int h = canvas->height();
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QColor dark_grey = platform::colour_from_value(6316128);
    // Each step moves four pixels down and right, with two face-coloured lines beside two dark
    // ones. For j = 0 the first runs from (w, 4) to (2, h), for j = 2 the last from (w, 15) to
    // (13, h).
    for (int j = 0; j < 3; ++j) {
        canvas->set_pen_colour(face);
        canvas->line({w, 4 * j + 4}, {4 * j + 2, h});
        canvas->line({w, 4 * j + 5}, {4 * j + 3, h});
        canvas->set_pen_colour(dark_grey);
        canvas->line({w, 4 * j + 6}, {4 * j + 4, h});
        canvas->line({w, 4 * j + 7}, {4 * j + 5, h});
    }
}

}  // namespace shell
