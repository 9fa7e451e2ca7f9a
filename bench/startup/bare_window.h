#pragma once
// The baseline window: as many widgets as the Shell has after its start-up, with item views holding the
// same numbers of items. Shown maximised, it reports its first paint the way the Shell's bench program
// does and ends the event loop.
#include <QString>

namespace bench {

// Runs the baseline in the running QApplication: `widgets` widgets in all, `views` the item counts of
// the item views, comma-separated. Answers the event loop's exit code, or 2 for bad arguments.
int run_bare_window(const QString& widgets, const QString& views);

}  // namespace bench
