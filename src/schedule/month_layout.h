#pragma once
// Where the days of a month stand in the calendar grid: row 0 holds the weekday names, rows 1 to 6
// the weeks, columns 0 to 6 Sunday to Saturday.
#include <QDate>

#include <vector>

namespace shell {

struct DayCell {
    int day;
    int row;
    int column;
};

// Every day of the month of `date` with its cell.
std::vector<DayCell> month_cells(const QDate& date);

}  // namespace shell
