#include "module_kit/latest_list.h"

#include <orvanta_sdk.h>

#include <QHash>

#include "lists_common/column_widths.h"
#include "platform/mysql/row_reader.h"
#include "platform/text/gbk.h"

namespace module_kit {
namespace {

// The columns this module last gave each list (handles are never reused). A refresh that would set the
// same columns again leaves them, so the list is not laid out anew for every column on every refresh.
QHash<int32_t, QStringList>& columns_given() {
    static QHash<int32_t, QStringList> given;
    return given;
}

QStringList column_key(const std::vector<ListColumn>& columns, const std::vector<int>& widths) {
    QStringList key;
    for (std::size_t i = 0; i < columns.size(); ++i)
        key << columns[i].title + QLatin1Char('\t') + QString::number(widths[i]);
    return key;
}

bool columns_set(int32_t list, const QStringList& wanted, std::size_t count) {
    return columns_given().value(list) == wanted && orv_list_column_count(list) == int32_t(count);
}

void set_columns(int32_t list, const std::vector<ListColumn>& columns, const std::vector<int>& widths) {
    const QStringList wanted = column_key(columns, widths);
    if (columns_set(list, wanted, columns.size())) return;
    orv_list_clear_columns(list);
    for (std::size_t i = 0; i < columns.size(); ++i)
        orv_list_add_column(list, platform::to_gbk(columns[i].title).constData(), widths[i]);
    columns_given().insert(list, wanted);
}

struct ListRow {
    int32_t value = 0;
    QStringList texts;
};

// True when the list already shows exactly these rows: the same values and texts, in the same order.
bool list_shows(int32_t list, const std::vector<ListRow>& rows) {
    if (orv_list_count(list) != int32_t(rows.size())) return false;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto index = int32_t(row);
        if (orv_list_item_value(list, index) != rows[row].value || orv_list_item_image(list, index) != 0) return false;
        for (qsizetype column = 0; column < rows[row].texts.size(); ++column) {
            const char* shown = orv_list_item_text(list, index, int32_t(column));
            if (shown == nullptr || platform::to_gbk(rows[row].texts[column]) != QByteArray(shown)) return false;
        }
    }
    return true;
}

}  // namespace

std::function<QString(const platform::mysql::RowReader&)> column_text(const QString& column) {
    return [column](const platform::mysql::RowReader& rows) { return rows.text(column); };
}

std::vector<int> fitted_widths(const std::vector<ListColumn>& columns, const std::vector<QStringList>& rows,
                               const std::function<int(const QString&)>& text_width) {
    std::vector<int> widths;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        QStringList texts;
        for (const QStringList& row : rows)
            if (qsizetype(i) < row.size()) texts << row[qsizetype(i)];
        widths.push_back(lists_common::fitted_column_width(columns[i].title, texts, columns[i].widest, text_width));
    }
    return widths;
}

bool fill_latest_list(int32_t connection, int32_t list, const QString& sql, const std::vector<ListColumn>& columns) {
    if (orv_list_count(list) < 0) return false;
    platform::mysql::RowReader rows(connection, sql);
    if (!rows.valid()) return false;
    std::vector<ListRow> read;
    std::vector<QStringList> texts;
    while (rows.next()) {
        ListRow row{rows.number(QStringLiteral("id")), {}};
        for (const ListColumn& column : columns) row.texts << column.text(rows);
        texts.push_back(row.texts);
        read.push_back(std::move(row));
    }
    const std::vector<int> widths = fitted_widths(columns, texts, [list](const QString& text) {
        return orv_list_text_width(list, platform::to_gbk(text).constData());
    });
    // Unchanged rows leave the list alone: no reset, so its selection, scroll position and layout stay.
    if (columns_set(list, column_key(columns, widths), columns.size()) && list_shows(list, read)) return true;
    orv_list_clear(list);
    set_columns(list, columns, widths);
    if (columns.empty()) return true;
    for (const ListRow& row : read) {
        const int32_t index = orv_list_add_item(list, platform::to_gbk(row.texts.front()).constData(), 0, row.value);
        for (qsizetype column = 1; column < row.texts.size(); ++column)
            orv_list_set_sub_item(list, index, int32_t(column), platform::to_gbk(row.texts[column]).constData());
    }
    return true;
}

}  // namespace module_kit
