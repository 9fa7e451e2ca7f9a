#pragma once
// The schedule panel: the month calendar of the server's date and the day's schedule list.

namespace shell {

// Row 0 of the grid: the weekday names from Sunday.
void prepare_schedule_grid_titles();
// The days of the server's current month in the grid, today marked.
void fill_schedule_grid();
// The grid's current cell changed: lists that day's entries, or empties the list.
void on_day_chosen();
// A double-click on the grid or the schedule list: the reminder plug-in shows the current day.
void open_day();

}  // namespace shell
