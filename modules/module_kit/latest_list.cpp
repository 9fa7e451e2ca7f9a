#include "module_kit/latest_list.h"

#include <orvanta_sdk.h>

#include <QHash>
#include <QStringList>

#include "lists_common/database_rows.h"
#include "platform/text/gbk.h"

namespace module_kit {
namespace {

// The columns this module last gave each list (handles are never reused). A refresh that would set the
// same columns again leaves them, so the list is not laid out anew for every column on every refresh.
QHash<int32_t, QStringList>& columns_given() {
    static QHash<int32_t, QStringList> given;
    return given;
}

void set_columns(int32_t list, const std::vector<ListColumn>& columns) {
    QStringList wanted;
    for (const ListColumn& column : columns) wanted << column.title + QLatin1Char('\t') + QString::number(column.width);
    if (columns_given().value(list) == wanted && orv_list_column_count(list) == int32_t(columns.size())) return;
    orv_list_clear_columns(list);
    for (const ListColumn& column : columns)
        orv_list_add_column(list, platform::to_gbk(column.title).constData(), column.width);
    columns_given().insert(list, wanted);
}

}  // namespace

std::function<QString(const lists_common::Rows&)> column_text(const QString& column) {
    return [column](const lists_common::Rows& rows) { return rows.text(column); };
}

bool fill_latest_list(int32_t connection, int32_t list, const QString& sql, const std::vector<ListColumn>& columns) {
    if (orv_list_count(list) < 0) return false;
    lists_common::Rows rows(connection, sql);
    if (!rows.ok()) return false;
    orv_list_clear(list);
    set_columns(list, columns);
    while (rows.next()) {
        if (columns.empty()) break;
        const int32_t row = orv_list_add_item(list, platform::to_gbk(columns.front().text(rows)).constData(), 0,
                                              rows.number(QStringLiteral("id")));
        for (std::size_t column = 1; column < columns.size(); ++column)
            orv_list_set_sub_item(list, row, int32_t(column), platform::to_gbk(columns[column].text(rows)).constData());
    }
    return true;
}

}  // namespace module_kit
