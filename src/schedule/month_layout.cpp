/*
 * Computes the grid cell of each day of a month. week_rows takes the row of the last cell, so
 * month_cells must return the days in ascending order.
 */
#include "schedule/month_layout.h"

namespace shell {

std::vector<DayCell> month_cells(const QDate& date) {
    const QDate first(date.year(), date.month(), 1);
    const int days = first.daysInMonth();
    // 1 = Sunday ... 7 = Saturday (Qt numbers Monday 1 to Sunday 7).
    const int weekday = first.dayOfWeek() % 7 + 1;
    // A 31-day month starting on a Tuesday has weekday 3, so 5 days fill columns 2 to 6 of row 1;
    // day 31 has k = 25, which gives row 5, column 4.
    const int first_row_days = 8 - weekday;
    std::vector<DayCell> cells;
    for (int i = 1; i <= first_row_days; ++i) cells.push_back({i, 1, 6 - first_row_days + i});
    for (int k = 0; k <= days - first_row_days - 1; ++k) cells.push_back({first_row_days + k + 1, k / 7 + 2, k % 7});
    return cells;
}

int week_rows(const QDate& date) { return month_cells(date).back().row; }

QString month_caption_text(const QDate& date) { return QStringLiteral("%1年%2月").arg(date.year()).arg(date.month()); }

}  // namespace shell
