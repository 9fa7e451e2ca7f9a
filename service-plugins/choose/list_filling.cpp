#include "list_filling.h"

#include <orvanta_sdk.h>

#include <optional>

#include "display_scheme.h"
#include "lists_common/database_rows.h"
#include "platform/text/gbk.h"

using platform::to_gbk;

namespace {

constexpr int32_t no_image = -1;

QString statement_to_run(int32_t connection, const DisplayScheme& scheme, const QString& statement,
                         int32_t statement_flag, const QString& employee) {
    if (statement_flag == 0 && statement.trimmed() == QLatin1String("select"))
        return default_statement_for(connection, scheme, employee);
    return statement;
}

}  // namespace

int32_t fill_list_view(int32_t connection, int32_t list, int32_t scheme_number, const QString& statement,
                       int32_t statement_flag, const QString& employee) {
    if (orv_list_clear(list) != 1 || orv_list_clear_columns(list) != 1) return -1;
    const std::optional<DisplayScheme> scheme = load_scheme(connection, scheme_number);
    if (!scheme || scheme->columns.empty()) return -1;
    const QString sql = statement_to_run(connection, *scheme, statement, statement_flag, employee);
    if (sql.trimmed().isEmpty()) return -1;
    lists_common::Rows rows(connection, sql);
    if (!rows.ok()) return -1;

    for (const SchemeColumn& column : scheme->columns)
        orv_list_add_column(list, to_gbk(column.title).constData(), column.width);
    int32_t count = 0;
    while (rows.next()) {
        const int32_t row = orv_list_add_item(list, to_gbk(rows.text(scheme->columns.front().column_name)).constData(),
                                              no_image, rows.number(QStringLiteral("id")));
        if (row < 0) return -1;
        for (size_t column = 1; column < scheme->columns.size(); ++column)
            orv_list_set_sub_item(list, row, int32_t(column),
                                  to_gbk(rows.text(scheme->columns[column].column_name)).constData());
        ++count;
    }
    return count;
}
