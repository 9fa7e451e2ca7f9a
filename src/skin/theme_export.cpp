#include "skin/theme_export.h"

#include <QList>

#include "db/statements.h"
#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "platform/files/user_files.h"
#include "platform/mysql/row_reader.h"
#include "plugins/common_interface.h"
#include "plugins/trace.h"
#include "session/session.h"
#include "skin/skin_keys.h"

namespace shell {
namespace {

const QString trace_code = QStringLiteral("001_001_2002_015");

}  // namespace

void export_theme_to_skin_file() {
    const QString employee = employee_number();
    plugins::trace(trace_code, employee);
    QString theme = plugins::single_value(session().connection_handle, db::statements::gxsz_by_employee(employee),
                                          QStringLiteral("界面主题"));
    plugins::trace(trace_code, employee);
    if (theme == plugins::wrong) return;
    if (theme.isEmpty()) theme = QStringLiteral("0");

    const platform::mysql::RowReader theme_row(
        plugins::multi_row(session().connection_handle, db::statements::jmzt_by_theme(theme)));
    plugins::trace(trace_code, employee);
    if (!theme_row.valid()) return;

    // Every value is read before the old file goes, so a theme that cannot be written whole leaves
    // the previous, usable file in place.
    QString theme_name;
    if (!theme_row.first_row() || !theme_row.read(QStringLiteral("界面名称"), theme_name) || theme_name.isEmpty())
        return;
    QList<platform::IniEntry> entries{{QStringLiteral("风格"), QStringLiteral("当前风格"), theme},
                                      {QStringLiteral("风格"), theme, theme_name + QStringLiteral("\r\n")}};
    for (const SkinKey& key : skin_keys()) {
        QString value;
        if (!theme_row.read(key.name, value)) return;
        entries.append({theme_name, key.name, value});
    }

    // The whole file in one write: key by key it would be rewritten (and synced) once per key.
    const QString path =
        platform::file_to_write(QStringLiteral("css.ini"), platform::UserFileKind::settings, session().run_directory);
    platform::delete_file(path);
    platform::write_ini_values(path, entries);
}

}  // namespace shell
