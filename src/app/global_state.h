#pragma once
// Program-wide state. Every variable starts zeroed (integers 0, texts empty, arrays empty) and lives
// from program start to program end, touched only by the window thread. Each comment names the
// routine that writes the variable.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class Canvas;
}

namespace shell {

class ModulePanel;

// The login plug-in's answer split on "｜"; element 1 is the employee number. Set once after login.
extern QStringList user_record;
// Database connection handle of the connect plug-in; > 0 means connected. Set at start-up.
extern int32_t connection_handle;
// Copy of the employee number made after the lock check; empty before.
extern QString current_employee;
// The program directory, ending with the platform's separator; plug-ins are run_directory + file name.
extern QString run_directory;
// Handle of the single-instance mutex, held from start-up until logout or closing.
extern int32_t instance_mutex;
// xtsz.使用服务器 as a number; 0 = no server channel. Set at start-up.
extern int32_t server_enabled;
// 1 once the server accepted the login announcement. Set by the server channel.
extern int32_t server_login_accepted;
// Address of another login of the same account, from the server channel.
extern QString other_login_address;
// Interval of the refresh timer in milliseconds; 0 keeps it stopped. Start-up and the refresh.
extern int32_t refresh_interval;
// 1 while a periodic refresh or the close logic runs.
extern int32_t refresh_busy;
// 1 once the exit button was used; never cleared.
extern int32_t exit_requested;
// 1 while the menu column is hidden.
extern int32_t menu_hidden;
// Last argument of every tree-loading call; 1 from start-up on.
extern int32_t tree_load_flag;
// sys_menu id whose sub-tree the module tree shows; 0 = the whole menu.
extern int32_t menu_root_id;
// The four sides of the dashed drag frame: copies of 画板_虚线, elements 1 to 4 at indexes 0 to 3.
extern std::array<QPointer<platform::Canvas>, 4> dash_frame_sides;
// The menu bar's top-level entries and their drawn positions.
extern QVector<int32_t> menu_bar_ids;
extern QStringList menu_bar_names;
extern QVector<int32_t> menu_bar_images;
extern QVector<int32_t> menu_bar_starts;
extern QVector<int32_t> menu_bar_widths;
// Desktop panels in display order, and the visible subset rebuilt before each layout; a panel object
// lives while either array holds it.
extern QVector<std::shared_ptr<ModulePanel>> panel_slots;
extern QVector<std::shared_ptr<ModulePanel>> panel_windows;
// The current panel list text.
extern QString panel_id_list;
// Number of the menu entry or shortcut last opened.
extern int32_t selected_item_id;
// Whether the assistant window was visible before a modal action hid it.
extern int32_t assistant_window_visible;
// Main window state saved when it is not minimised, restored when it is shown.
extern int32_t saved_window_state;
// Splitter position saved when the menu column is hidden.
extern int32_t saved_splitter_left;

// Element `number` (1-based) of user_record, or "" when it has fewer elements.
QString user_record_element(int number);
// The employee number that trace calls carry: user_record element 1.
QString employee_number();

// The end-of-program clean-up: releases the arrays and texts and destroys the desktop panel objects.
// Saves nothing.
void release_global_state();

}  // namespace shell
