/*
 * Holds the Shell's shared variables, gives access by number to the parts of the login answer, and
 * empties the lists and texts at program end.
 */
#include "app/global_state.h"

#include "platform/units/canvas.h"

namespace shell {

QStringList user_record;
int32_t connection_handle = 0;
QString current_employee;
QString run_directory;
int32_t instance_mutex = 0;
int32_t server_enabled = 0;
int32_t server_login_accepted = 0;
QString other_login_address;
int32_t refresh_interval = 0;
int32_t refresh_busy = 0;
int32_t exit_requested = 0;
int32_t menu_hidden = 0;
int32_t tree_load_flag = 0;
int32_t menu_root_id = 0;
// A QPointer does not own its canvas and turns null when the canvas is destroyed.
std::array<QPointer<platform::Canvas>, 4> dash_frame_sides;
QVector<int32_t> menu_bar_ids;
QStringList menu_bar_names;
QVector<int32_t> menu_bar_images;
QVector<int32_t> menu_bar_starts;
QVector<int32_t> menu_bar_widths;
QVector<std::shared_ptr<ModulePanel>> panel_slots;
QVector<std::shared_ptr<ModulePanel>> panel_windows;
QString panel_id_list;
int32_t selected_item_id = 0;
int32_t assistant_window_visible = 0;
int32_t saved_window_state = 0;
int32_t saved_splitter_left = 0;

QString user_record_element(int number) {
    // With two elements, 2 gives the second, while 0 and 3 give an empty text instead of an
    // out-of-range access.
    return number >= 1 && number <= user_record.size() ? user_record.at(number - 1) : QString();
}

QString employee_number() { return user_record_element(1); }

// The integers keep their values, and no handle among them is closed here.
void release_global_state() {
    // A panel held by both lists survives this clear and goes with the next one, unless another
    // shared_ptr still holds it.
    panel_windows.clear();
    panel_slots.clear();
    menu_bar_ids.clear();
    menu_bar_names.clear();
    menu_bar_images.clear();
    menu_bar_starts.clear();
    menu_bar_widths.clear();
    user_record.clear();
    current_employee.clear();
    run_directory.clear();
    other_login_address.clear();
    panel_id_list.clear();
}

}  // namespace shell
