#pragma once
// Every statement the Shell sends, as pure functions. Inserted text values are escaped literals;
// for ordinary values the text is exactly the statement the tables expect.
#include <QString>

#include <cstdint>

namespace shell::db::statements {

// The end of the login session of a token (logout and exit).
QString end_login_session(const QString& token);
// gly: the account row (lock test).
QString gly_by_account(const QString& employee);
// gly: the ten accounts with the longest online time.
QString gly_online_time_ranking();
// xtsz: the system settings row.
QString xtsz_settings();
// xtsz: how many settings rows there are (column "n"), to tell an empty table from a failed read.
QString xtsz_row_count();
// gxsz: the employee's personal settings (start-up, closing, layout, skin, refresh).
QString gxsz_by_employee(const QString& employee);
// gxsz with the table name quoted: panel list, tree state, and the exists test of the saves.
QString gxsz_quoted_by_employee(const QString& employee);
QString gxsz_insert_panel_list(const QString& panel_list, const QString& employee);
QString gxsz_update_panel_list(const QString& panel_list, const QString& employee);
QString gxsz_insert_tree_state(const QString& tree_state, const QString& employee);
QString gxsz_update_tree_state(const QString& tree_state, const QString& employee);
// jmzt: one skin theme.
QString jmzt_by_theme(const QString& theme_number);
// personnel_file: the employee's staff record (name in the online list).
QString personnel_file_by_employee(const QString& employee);
// sys_menu: the top-level entries (menu bar).
QString sys_menu_top_level();
// sys_menu: one entry, as opening a shortcut reads it.
QString sys_menu_by_id_for_shortcut(int32_t entry_number);
// sys_menu: one entry, as opening a tree entry reads it (three blanks before "where").
QString sys_menu_by_id_for_tree(int32_t entry_number);
// sys_menu: the module of a desktop panel key, when it has a usable refresh function.
QString sys_menu_panel_by_key(const QString& panel_key);
// sys_menu: modules with a usable refresh function that the panel list mentions neither shown nor hidden.
QString sys_menu_new_panels(const QString& panel_list);
// zg_rc: the employee's schedule entries of one date text.
QString zg_rc_by_employee_and_date(const QString& employee, const QString& date_text);
// zg_rc: the date texts of the employee's schedule entries in one month (the month's date texts all
// begin with year + "年" + month + "月").
QString zg_rc_dates_of_month(const QString& employee, int year, int month);
// The liveness test's statement, sent directly on the connection.
QString liveness_probe();

}  // namespace shell::db::statements
