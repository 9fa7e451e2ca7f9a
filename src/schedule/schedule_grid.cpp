#include "schedule/schedule_grid.h"

#include <QSignalBlocker>

#include <algorithm>

#include "db/query_access.h"
#include "desktop/modal_bracket.h"
#include "platform/files/files.h"
#include "platform/text/gbk.h"
#include "platform/units/grid.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/window/window_registry.h"
#include "plugins/plugin_exports.h"
#include "plugins/plugin_files.h"
#include "plugins/startup_support.h"
#include "plugins/trace.h"
#include "schedule/month_layout.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {
namespace {

const QString fill_month_code = QStringLiteral("001_001_2001_021");
// Today in red; days with entries in bold on a light amber background.
const QColor today_colour(255, 0, 0);
const QColor entry_day_background(255, 232, 186);

// The first day of the month the calendar shows; null until the month is first filled.
QDate shown_month;

platform::Grid* grid() { return units().高级表格_日期; }
platform::ListView* schedule_list() { return units().超级列表框_日程; }

// The day number in the grid's current cell; 0 for a header, an empty cell or no current cell.
int current_day() {
    platform::Grid* calendar = grid();
    if (calendar == nullptr || calendar->currentRow() < 1) return 0;
    bool numeric = false;
    const int day = calendar->cell_text(calendar->currentRow(), calendar->currentColumn()).toInt(&numeric);
    return numeric ? day : 0;
}

// The month whose days the grid holds: the shown one, or the server's before the first fill.
QDate month_of_days() { return shown_month.isValid() ? shown_month : server_now().date(); }

void ensure_grid_size(platform::Grid* calendar) {
    if (calendar->rowCount() != 7 || calendar->columnCount() != 7) calendar->set_size(7, 7);
}

// Fills the grid with the days of the month, hides the week rows it does not use, marks today and the
// days with entries, and shows the month in the caption. Today is the current cell when it is in the
// month; otherwise no cell is, so that choosing any day of the month loads it.
void show_month(const QDate& month) {
    platform::Grid* calendar = grid();
    if (calendar == nullptr) return;
    ensure_grid_size(calendar);
    shown_month = QDate(month.year(), month.month(), 1);
    const QDate today = server_now().date();
    const QSignalBlocker quiet(calendar);
    for (int row = 1; row < 7; ++row)
        for (int column = 0; column < 7; ++column) calendar->clear_cell(row, column);
    const int weeks = week_rows(shown_month);
    for (int row = 1; row < 7; ++row) calendar->setRowHidden(row, row > weeks);
    calendar->clear_current_cell();
    for (const DayCell& cell : month_cells(shown_month)) {
        calendar->set_cell_text(cell.row, cell.column, QString::number(cell.day));
        if (QDate(shown_month.year(), shown_month.month(), cell.day) == today) {
            calendar->set_cell_text_colour(cell.row, cell.column, today_colour);
            calendar->select_cell(cell.row, cell.column);
        }
    }
    calendar->set_alignment(Qt::AlignCenter);
    mark_days_with_entries();
    if (auto* caption = units().month_caption) {
        caption->set_alignment(Qt::AlignCenter);
        caption->set_caption(month_caption_text(shown_month));
    }
}

}  // namespace

void prepare_schedule_grid_titles() {
    plugins::trace(QStringLiteral("001_001_2001_020"));
    platform::Grid* calendar = grid();
    if (calendar == nullptr) return;
    ensure_grid_size(calendar);
    const char* names[] = {"日", "一", "二", "三", "四", "五", "六"};
    for (int column = 0; column < 7; ++column) calendar->set_cell_text(0, column, QString::fromUtf8(names[column]));
}

void fill_schedule_grid() {
    plugins::trace(fill_month_code);
    show_month(server_now().date());
}

void show_month_after(int months) {
    plugins::trace(fill_month_code);
    show_month(month_of_days().addMonths(months));
    // The list follows the current cell: today's entries in today's month, none in another.
    on_day_chosen();
}

void mark_days_with_entries() {
    platform::Grid* calendar = grid();
    if (calendar == nullptr || !shown_month.isValid()) return;
    const std::vector<int> marked = db::schedule_days_with_entries(session().connection_handle, employee_number(),
                                                                   shown_month.year(), shown_month.month());
    for (const DayCell& cell : month_cells(shown_month)) {
        const bool entries = std::binary_search(marked.begin(), marked.end(), cell.day);
        calendar->set_cell_bold(cell.row, cell.column, entries);
        calendar->set_cell_background(cell.row, cell.column, entries ? entry_day_background : QColor());
    }
}

void on_day_chosen() {
    const QString code = QStringLiteral("001_001_2001_022");
    plugins::trace(code);
    const int day = current_day();
    platform::ListView* list = schedule_list();
    if (day != 0) {
        const QDate month = month_of_days();
        db::load_schedule_list(session().connection_handle, employee_number(), month.year(), month.month(), day,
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
    if (day != 0 && platform::file_exists(session().run_directory + plugins::schedule_reminder_dll)) {
        if (auto* show = plugins::exports::latest_schedule()) {
            const QDate month = month_of_days();
            const QString date_text = db::schedule_date_text(month.year(), month.month(), day);
            show(session().connection_handle, "1070", platform::to_gbk(employee_number()).constData(),
                 platform::to_gbk(date_text).constData());
            // The plug-in may have added or removed entries of the month.
            mark_days_with_entries();
        }
    }
    restart_refresh_timer();
}

}  // namespace shell
