#pragma once
// The main window's size, move, state and show notifications, the splitter and the panel scroll bar.
#include <QString>

namespace shell {

// What minimising does, from the employee's 主窗口最小化 answer: nothing more when it could not be read,
// hide the window when it is "是" and something can bring the window back, otherwise minimise it.
enum class MinimiseResponse { stop, hide, minimise };
MinimiseResponse minimise_response(const QString& answer, bool window_can_come_back);

// Size changed: lays out the window, redraws the online list and the date label.
void on_main_window_resized();
// Moved or state changed: minimising hides or minimises the window; other states are remembered.
void on_main_window_moved_or_state_changed();
// Shown: the window takes its remembered state again.
void on_main_window_shown();
// The splitter was dragged from old_left to new_left.
void on_splitter_moved(int old_left, int new_left);
// The panel scroll bar moved: the content canvas follows it.
void on_panel_scroll_changed(int position);

}  // namespace shell
