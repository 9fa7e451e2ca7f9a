#pragma once
// The schedule panel: a month calendar, opened on the server's month and moved a month at a time, and
// the chosen day's schedule list.

namespace shell {

// Row 0 of the grid: the weekday names from Sunday.
void prepare_schedule_grid_titles();
// The days of the server's current month in the grid, today marked.
void fill_schedule_grid();
// The month `months` before (negative) or after the shown one in the grid, its caption and its marks;
// the schedule list then shows today's entries in today's month and nothing in another until a day is
// chosen.
void show_month_after(int months);
// Marks the shown month's days on which the employee has schedule entries.
void mark_days_with_entries();
// The grid's current cell changed: lists that day of the shown month, or empties the list.
void on_day_chosen();
// A double-click on the grid or the schedule list: the reminder plug-in shows the current day of the
// shown month.
void open_day();

}  // namespace shell
