/*
 * Builds the SQL texts and sends none of them. Text values pass through escaped_text() and land
 * between single quotes, while entry numbers are written as bare digits. The saves of the panel
 * list and the tree state share one builder that picks insert or update, and the caller chooses
 * between them. Statements meant for the id rewrite in query_access depend on their first four
 * words being "select * from table".
 */
#include "db/statements.h"

#include "platform/mysql/sql_literal.h"

namespace shell::db::statements {
namespace {

using platform::mysql::escaped_text;

// The column name goes between backquotes unescaped, so it has to be a fixed name, as the four
// callers below pass. An insert fills just this column and the employee number. An update for an
// employee without a row changes nothing and creates no row.
QString gxsz_write(const QString& column, const QString& value, const QString& employee, bool insert) {
    // Both forms fill their three places in a single arg() call: a "%1" or "%3" inside a saved
    // value stays as it is, whereas chained calls would replace it.
    if (insert)
        return QStringLiteral("insert into `gxsz` (`%1`,`员工编号`) values ('%2','%3')")
            .arg(column, escaped_text(value), escaped_text(employee));
    return QStringLiteral("update `gxsz` set `%1`='%2' where `员工编号`='%3'")
        .arg(column, escaped_text(value), escaped_text(employee));
}

}  // namespace

// The work is done by the server's stored procedure; this text only passes it the token.
QString end_login_session(const QString& token) {
    return QStringLiteral("call end_session('") + escaped_text(token) + QStringLiteral("')");
}

QString gly_by_account(const QString& employee) {
    return QStringLiteral("select * from gly where `管理员`='") + escaped_text(employee) + QLatin1Char('\'');
}

QString gly_online_time_ranking() {
    return QStringLiteral("select * from gly order by `个性设置_在线时长` DESC limit 10");
}

QString xtsz_settings() { return QStringLiteral("select * from xtsz"); }

// A count without grouping gives one row even for an empty table, so emptiness reads as n = 0 and
// a result without n means the read failed.
QString xtsz_row_count() { return QStringLiteral("select count(*) as n from xtsz"); }

QString gxsz_by_employee(const QString& employee) {
    return QStringLiteral("select * from gxsz where `员工编号`='") + escaped_text(employee) + QLatin1Char('\'');
}

QString gxsz_quoted_by_employee(const QString& employee) {
    return QStringLiteral("select * from `gxsz` where `员工编号`='") + escaped_text(employee) + QLatin1Char('\'');
}

QString gxsz_insert_panel_list(const QString& panel_list, const QString& employee) {
    return gxsz_write(QStringLiteral("界面外形框位置"), panel_list, employee, true);
}

QString gxsz_update_panel_list(const QString& panel_list, const QString& employee) {
    return gxsz_write(QStringLiteral("界面外形框位置"), panel_list, employee, false);
}

QString gxsz_insert_tree_state(const QString& tree_state, const QString& employee) {
    return gxsz_write(QStringLiteral("界面树型框"), tree_state, employee, true);
}

QString gxsz_update_tree_state(const QString& tree_state, const QString& employee) {
    return gxsz_write(QStringLiteral("界面树型框"), tree_state, employee, false);
}

QString jmzt_by_theme(const QString& theme_number) {
    return QStringLiteral("select * from jmzt where `界面编号`='") + escaped_text(theme_number) + QLatin1Char('\'');
}

QString personnel_file_by_employee(const QString& employee) {
    return QStringLiteral("select * from personnel_file where `员工编号`='") + escaped_text(employee) +
           QLatin1Char('\'');
}

QString sys_menu_top_level() { return QStringLiteral("select * from sys_menu where `上级`=0"); }

// QString::number() writes nothing but digits and perhaps a minus sign, so the number needs
// neither quotes nor escaping.
QString sys_menu_by_id_for_shortcut(int32_t entry_number) {
    return QStringLiteral("select * from sys_menu where `id`=") + QString::number(entry_number);
}

QString sys_menu_by_id_for_tree(int32_t entry_number) {
    return QStringLiteral("select * from sys_menu   where `id`=") + QString::number(entry_number);
}

// locate() answers 0 when the bracket is absent, so a module is found only if its refresh function
// is filled in and contains no "[". A NULL there fails both tests and is left out as well.
QString sys_menu_panel_by_key(const QString& panel_key) {
    return QStringLiteral("select * from `sys_menu` where `编号`='") + escaped_text(panel_key) +
           QStringLiteral("' and `最新刷新接口`<>'' and locate('[',`最新刷新接口`)=0");
}

// Key 12 is searched for as |12| and as |[12]|. The bars keep it from matching inside |112|, so
// each entry of the list, the first and last included, needs a bar on both sides. An empty list
// mentions no key, and every module with a usable refresh function comes back.
QString sys_menu_new_panels(const QString& panel_list) {
    const QString list = escaped_text(panel_list);
    return QStringLiteral("select DISTINCT * from `sys_menu` where (LOCATE(CONCAT('|',`编号`,'|'),'") + list +
           QStringLiteral("') = 0 and  LOCATE(CONCAT('|[',`编号`,']|'),'") + list +
           QStringLiteral("') = 0) and `最新刷新接口`<>'' and locate('[',`sys_menu`.`最新刷新接口`)=0 ");
}

// The date is compared as text, so it has to be written the way schedule_date_text() writes it:
// "2026年12月7日" does not find a row holding "2026年12月07日".
QString zg_rc_by_employee_and_date(const QString& employee, const QString& date_text) {
    return QStringLiteral("select * from `zg_rc` where `职工编号`='") + escaped_text(employee) +
           QStringLiteral("' and `日志日期`='") + escaped_text(date_text) + QLatin1Char('\'');
}

QString zg_rc_dates_of_month(const QString& employee, int year, int month) {
    // The month's prefix is made of numbers only: it holds no pattern character of like.
    const QString prefix = QStringLiteral("%1年%2月").arg(year).arg(month);
    // With distinct, a day holding five entries under the same date text comes back as one row.
    return QStringLiteral("select distinct `日志日期` from `zg_rc` where `职工编号`='") + escaped_text(employee) +
           QStringLiteral("' and `日志日期` like '") + escaped_text(prefix) + QStringLiteral("%'");
}

QString liveness_probe() { return QStringLiteral("select version()"); }

}  // namespace shell::db::statements
