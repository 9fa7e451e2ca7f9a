#include "schedule/schedule_grid.h"

#include "plugins/trace.h"

namespace shell {

// The calendar is not drawn yet: the grid keeps its design look.
void prepare_schedule_grid_titles() { plugins::trace(QStringLiteral("001_001_2001_020")); }

void fill_schedule_grid() { plugins::trace(QStringLiteral("001_001_2001_021")); }

}  // namespace shell
