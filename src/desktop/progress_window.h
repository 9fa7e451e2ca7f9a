#pragma once
// The small borderless window that shows what the start-up is doing: a step text and a progress bar.
#include <QString>

namespace platform {
class Window;
}

namespace shell {

// Loads the progress window without making it modal and shows it.
void load_progress_window();
// Shows the step text and advances the bar by one; only traces once the window is gone.
// source: 1 from the start-up sequence, 0 from the panel refresh (no visible difference).
void progress_step(const QString& text, int source = 1);
void destroy_progress_window();
// The progress window while it is loaded, else nullptr.
platform::Window* progress_window();

// The bar's maximum: 8 plus the visible panels of a panel list (elements split on "|" that are not
// empty and do not start with "[").
int progress_maximum(const QString& panel_list);

}  // namespace shell
