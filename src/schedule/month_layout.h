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

// How many week rows the month of `date` fills: 4 (a February of 28 days from a Sunday) to 6.
int week_rows(const QDate& date);

// The caption of the month of `date`: "2026年12月".
QString month_caption_text(const QDate& date);

}  // namespace shell
