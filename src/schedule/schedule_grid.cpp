#include "schedule/schedule_grid.h"

#include "app/global_state.h"
#include "app/main_window.h"
#include "app/startup_support.h"
#include "db/query_access.h"
#include "menu/modal_bracket.h"
#include "platform/files/files.h"
#include "platform/text/gbk.h"
#include "platform/units/grid.h"
#include "platform/units/list_view.h"
#include "platform/window/window_registry.h"
#include "plugins/plugin_library.h"
#include "plugins/trace.h"
#include "schedule/month_layout.h"

namespace shell {
namespace {

const QString reminder_dll = QStringLiteral("DLL_日程提醒.dll");

platform::Grid* grid() { return unit<platform::Grid>(QStringLiteral("高级表格_日期")); }
platform::ListView* schedule_list() { return unit<platform::ListView>(QStringLiteral("超级列表框_日程")); }

// The day number in the grid's current cell; 0 for a header, an empty cell or no current cell.
int current_day() {
    platform::Grid* calendar = grid();
    if (calendar == nullptr || calendar->currentRow() < 1) return 0;
    bool numeric = false;
    const int day = calendar->cell_text(calendar->currentRow(), calendar->currentColumn()).toInt(&numeric);
    return numeric ? day : 0;
}

}  // namespace

void prepare_schedule_grid_titles() {
    plugins::trace(QStringLiteral("001_001_2001_020"));
    platform::Grid* calendar = grid();
    if (calendar == nullptr) return;
    if (calendar->rowCount() != 7 || calendar->columnCount() != 7) calendar->set_size(7, 7);
    const char* names[] = {"日", "一", "二", "三", "四", "五", "六"};
    for (int column = 0; column < 7; ++column) calendar->set_cell_text(0, column, QString::fromUtf8(names[column]));
}

void fill_schedule_grid() {
    plugins::trace(QStringLiteral("001_001_2001_021"));
    platform::Grid* calendar = grid();
    if (calendar == nullptr) return;
    if (calendar->rowCount() != 7 || calendar->columnCount() != 7) calendar->set_size(7, 7);
    const QDate today = server_now().date();
    for (const DayCell& cell : month_cells(today)) {
        calendar->set_cell_text(cell.row, cell.column, QString::number(cell.day));
        // Today is the marked day: current cell and red.
        if (cell.day == today.day()) {
            calendar->set_cell_text_colour(cell.row, cell.column, QColor(255, 0, 0));
            const QSignalBlocker quiet(calendar);
            calendar->select_cell(cell.row, cell.column);
        }
    }
    calendar->set_alignment(Qt::AlignCenter);
}

void on_day_chosen() {
    const QString code = QStringLiteral("001_001_2001_022");
    plugins::trace(code);
    const int day = current_day();
    platform::ListView* list = schedule_list();
    if (day != 0) {
        const QDate today = server_now().date();
        db::load_schedule_list(connection_handle, employee_number(), today.year(), today.month(), day,
                               platform::window_handle(list));
        plugins::trace(code);
    } else if (list != nullptr) {
        list->clear();
    }
}

void open_day() {
    stop_refresh_timer();
    // Only a cell holding a day names a date the reminder plug-in can show.
    const int day = current_day();
    if (day != 0 && platform::file_exists(run_directory + reminder_dll)) {
        using LatestSchedule = int32_t(int32_t, const char*, const char*, const char*);
        if (auto* show = plugins::plugin_function<LatestSchedule>(reminder_dll, "外部接口_最新日程提醒")) {
            const QDate today = server_now().date();
            const QString date_text = db::schedule_date_text(today.year(), today.month(), day);
            show(connection_handle, "1070", platform::to_gbk(employee_number()).constData(),
                 platform::to_gbk(date_text).constData());
        }
    }
    restart_refresh_timer();
}

}  // namespace shell
