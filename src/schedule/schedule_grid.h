#pragma once

namespace shell {

// Column titles of the month grid.
void prepare_schedule_grid_titles();
// The month of the server's date in the grid.
void fill_schedule_grid();

}  // namespace shell
