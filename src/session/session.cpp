#include "session/session.h"

#include "platform/units/canvas.h"

namespace shell {

Session& session() {
    static Session the_session;
    return the_session;
}

QString user_record_element(int number) {
    const QStringList& record = session().user_record;
    return number >= 1 && number <= record.size() ? record.at(number - 1) : QString();
}

QString employee_number() { return user_record_element(1); }

void release_session() {
    Session& state = session();
    state.panel_windows.clear();
    state.panel_slots.clear();
    state.menu_bar_ids.clear();
    state.menu_bar_names.clear();
    state.menu_bar_images.clear();
    state.menu_bar_starts.clear();
    state.menu_bar_widths.clear();
    state.user_record.clear();
    state.current_employee.clear();
    state.run_directory.clear();
    state.other_login_address.clear();
    state.panel_id_list.clear();
}

}  // namespace shell
