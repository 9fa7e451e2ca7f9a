#pragma once
// Leaving the program: logout, the exit button, the close logic of the main window and the closing
// actions that save the employee's desktop first.

namespace shell {

// 超级按钮_退出 (and the plug-ins' exit request): the close logic, then the end when it agrees.
void exit_button_action();
// 超级按钮_注销 (and the plug-ins' logout request): after the user agrees, the login session ends and
// the program starts again as a new process; this one ends.
void logout_button_action();

// The main window's close query: true when the window may close. Depending on the employee's
// 主窗口关闭 and 主窗口最小化 it hides (only while the tray icon is shown) or minimises the window,
// asks to quit, or ends the program itself after the closing actions (then false and program_ending()).
bool close_logic();
// Releases the single-instance mutex and the second-start socket, saves the panel list and the tree
// state, ends the login session, tells the assistant window that the program ends.
void closing_actions();

// The main window goes away with the program: its destroy notification, then the end.
void end_with_main_window();

// The main window's idle notification: after more than 16 idle passes in a row a refresh that never
// finished no longer blocks the next one.
void on_main_window_idle(int idle_count);

}  // namespace shell
