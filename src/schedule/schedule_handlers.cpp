/*
 * Ties user actions in the schedule panel to the schedule grid functions: a new current cell lists
 * its day, a double-click opens it, and the two buttons step one month back or forward. A unit
 * that is null is skipped.
 */
#include "schedule/schedule_handlers.h"
#include "platform/units/grid.h"
#include "platform/units/image_button.h"
#include "platform/units/list_view.h"
#include "schedule/schedule_grid.h"
#include "session/main_window_units.h"

namespace shell {

void connect_schedule_handlers() {
    if (auto* calendar = units().高级表格_日期) {
        // The sender is also the context object, so the connection ends with the widget. Calling
        // this function twice would run each handler twice per event.
        QObject::connect(calendar, &platform::Grid::current_cell_changed, calendar, [] { on_day_chosen(); });
        QObject::connect(calendar, &platform::Grid::cell_double_clicked, calendar, [] { open_day(); });
    }
    if (auto* previous = units().previous_month)
        QObject::connect(previous, &platform::ImageButton::clicked, previous, [] { show_month_after(-1); });
    if (auto* next = units().next_month)
        QObject::connect(next, &platform::ImageButton::clicked, next, [] { show_month_after(1); });
    if (auto* list = units().超级列表框_日程)
        QObject::connect(list, &platform::ListView::double_clicked, list, [] { open_day(); });
}

}  // namespace shell
