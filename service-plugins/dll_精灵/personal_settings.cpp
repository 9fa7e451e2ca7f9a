/*
 * Reads and writes one employee's settings row in gxsz and lists the skin themes from jmzt. Two
 * parallel arrays, column names and member pointers, drive both reading and saving, so one loop
 * index always means the same setting. Saving first turns all values into SQL literals, then looks
 * whether a row exists and updates or inserts accordingly.
 */
#include "personal_settings.h"

#include <QStringList>

#include <array>

#include "platform/mysql/mysql_client.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"

using platform::mysql::checked_string_literal;
using platform::mysql::execute;
using platform::mysql::RowReader;

namespace {

// The columns in the order of the member list; read and written together.
const std::array<QString, 6> columns = {QStringLiteral("登陆模式"),   QStringLiteral("主窗口最小化"),
                                        QStringLiteral("主窗口关闭"), QStringLiteral("菜单隐藏"),
                                        QStringLiteral("短消息方式"), QStringLiteral("界面主题")};

// Entry i must belong to columns[i]: index 2 is 主窗口关闭 and close_action. All members are QString,
// so a swapped pair would compile and silently store values in the wrong column. A new setting
// needs an entry in both arrays and a larger size.
std::array<QString PersonalSettings::*, 6> members() {
    return {&PersonalSettings::login_mode,  &PersonalSettings::minimise_hides, &PersonalSettings::close_action,
            &PersonalSettings::menu_hidden, &PersonalSettings::message_mode,   &PersonalSettings::theme};
}

QString quoted_name(const QString& column) { return QLatin1Char('`') + column + QLatin1Char('`'); }

}  // namespace

std::optional<PersonalSettings> read_personal_settings(int32_t connection, const QString& employee) {
    const std::optional<QString> account = checked_string_literal(connection, employee);
    if (!account) return std::nullopt;
    RowReader rows(connection, QStringLiteral("select * from gxsz where `员工编号`=") + *account);
    if (!rows.valid()) return std::nullopt;
    PersonalSettings settings;
    // No row is not an error: the settings come back with empty texts, for which the dialog picks
    // its defaults.
    if (!rows.on_row()) return settings;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Columns are read by name, so their order in the table does not matter, but one that
        // cannot be read fails the whole call.
        if (!rows.read(columns[i], settings.*members()[i])) return std::nullopt;
    }
    return settings;
}

bool save_personal_settings(int32_t connection, const QString& employee, const PersonalSettings& settings) {
    const std::optional<QString> account = checked_string_literal(connection, employee);
    if (!account) return false;
    QStringList names;
    QStringList values;
    QStringList assignments;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::optional<QString> value = checked_string_literal(connection, settings.*members()[i]);
        // Leaves before any statement has run, so a value that cannot be made a literal does not
        // lead to a partly saved row.
        if (!value) return false;
        names << quoted_name(columns[i]);
        values << *value;
        // Names and values serve the insert, assignments the update; all three are built in the
        // same pass because the choice is made only afterwards.
        assignments << quoted_name(columns[i]) + QLatin1Char('=') + *value;
    }
    const RowReader existing(connection, QStringLiteral("select id from gxsz where `员工编号`=") + *account);
    if (!existing.valid()) return false;
    // A row found means update, which leaves its other columns alone; otherwise the insert sets
    // the employee number and the six settings.
    if (existing.on_row())
        return execute(connection, QStringLiteral("update gxsz set ") + assignments.join(QLatin1Char(',')) +
                                       QStringLiteral(" where `员工编号`=") + *account);
    return execute(connection, QStringLiteral("insert into gxsz (`员工编号`,") + names.join(QLatin1Char(',')) +
                                   QStringLiteral(") values (") + *account + QLatin1Char(',') +
                                   values.join(QLatin1Char(',')) + QLatin1Char(')'));
}

std::optional<QList<SkinTheme>> read_skin_themes(int32_t connection) {
    RowReader rows(connection, QStringLiteral("select `界面编号`, `界面名称` from jmzt order by `界面编号`"));
    if (!rows.valid()) return std::nullopt;
    QList<SkinTheme> themes;
    for (; rows.on_row(); rows.next_row()) {
        SkinTheme theme;
        // One unreadable row discards the list, so the caller does not mistake a shortened list
        // for the full one.
        if (!rows.read(QStringLiteral("界面编号"), theme.number) || !rows.read(QStringLiteral("界面名称"), theme.name))
            return std::nullopt;
        themes.append(theme);
    }
    return themes;
}
