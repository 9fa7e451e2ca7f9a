#pragma once
// The state of one run of the Shell: who is logged in, the connection, the desktop's panels and the
// flags the window's handlers share. One Session lives from program start to program end, touched only
// by the window thread; every member starts zeroed (numbers 0, flags false, texts and arrays empty).
// Each comment names what writes the member.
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

struct Session {
    // The login plug-in's answer split on "｜"; element 1 is the employee number. Set once after login.
    QStringList user_record;
    // Database connection handle of the connect plug-in; > 0 means connected. Set at start-up.
    int32_t connection_handle = 0;
    // Copy of the employee number made after the lock check; empty before.
    QString current_employee;
    // The program directory, ending with the platform's separator; plug-ins are run_directory + file name.
    QString run_directory;
    // Handle of the single-instance mutex, held from start-up until logout or closing.
    int32_t instance_mutex = 0;
    // xtsz.使用服务器: whether the Shell talks to the message server. Set at start-up.
    bool server_enabled = false;
    // Set once the server accepted the login announcement. Set by the server channel.
    bool server_login_accepted = false;
    // Address of another login of the same account, from the server channel.
    QString other_login_address;
    // Interval of the refresh timer in milliseconds; 0 keeps it stopped. Start-up and the refresh.
    int32_t refresh_interval = 0;
    // Set while a periodic refresh or the close logic runs.
    bool refresh_busy = false;
    // Set once the exit button was used; never cleared.
    bool exit_requested = false;
    // Set while the menu column is hidden.
    bool menu_hidden = false;
    // Last argument of every tree-loading call; 1 from start-up on.
    int32_t tree_load_flag = 0;
    // sys_menu id whose sub-tree the module tree shows; 0 = the whole menu.
    int32_t menu_root_id = 0;
    // The four sides of the dashed drag frame: copies of 画板_虚线, elements 1 to 4 at indexes 0 to 3.
    std::array<QPointer<platform::Canvas>, 4> dash_frame_sides;
    // The menu bar's top-level entries and their drawn positions.
    QVector<int32_t> menu_bar_ids;
    QStringList menu_bar_names;
    QVector<int32_t> menu_bar_images;
    QVector<int32_t> menu_bar_starts;
    QVector<int32_t> menu_bar_widths;
    // Desktop panels in display order, and the visible subset rebuilt before each layout; a panel object
    // lives while either array holds it.
    QVector<std::shared_ptr<ModulePanel>> panel_slots;
    QVector<std::shared_ptr<ModulePanel>> panel_windows;
    // The current panel list text.
    QString panel_id_list;
    // Number of the menu entry or shortcut last opened.
    int32_t selected_item_id = 0;
    // Whether the assistant window was visible before a modal action hid it.
    bool assistant_window_visible = false;
    // Main window state saved when it is not minimised, restored when it is shown.
    int32_t saved_window_state = 0;
    // Splitter position saved when the menu column is hidden.
    int32_t saved_splitter_left = 0;
};

// The run's one session.
Session& session();

// Element `number` (1-based) of user_record, or "" when it has fewer elements.
QString user_record_element(int number);
// The employee number that trace calls carry: user_record element 1.
QString employee_number();

// The end-of-program clean-up: every member back to its start, which destroys the desktop panel objects.
// Saves nothing.
void release_session();

}  // namespace shell
