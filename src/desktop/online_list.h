#pragma once

namespace shell {

// The refresh's step for the online list: asks the assistant plug-in for the employees on line and
// redraws the list in the refresh's row colours.
void redraw_online_list();

}  // namespace shell
