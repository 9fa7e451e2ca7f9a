#include "module_kit/latest_list.h"

#include <orvanta_sdk.h>

#include <QHash>

#include <cstring>

#include "lists_common/column_widths.h"
#include "lists_common/shown_rows.h"
#include "platform/mysql/row_reader.h"
#include "platform/text/gbk.h"

namespace module_kit {
namespace {

// The columns this module last gave each list (handles are never reused). A refresh that would set the
// same columns again leaves them, so the list is not laid out anew for every column on every refresh.
struct GivenColumns {
    QStringList titles;
    std::vector<int> widths;
};

QHash<int32_t, GivenColumns>& columns_given() {
    static QHash<int32_t, GivenColumns> given;
    return given;
}

QStringList titles_of(const std::vector<ListColumn>& columns) {
    QStringList titles;
    for (const ListColumn& column : columns) titles << column.title;
    return titles;
}

// True when the list still has the columns with these titles that this module gave it.
bool titles_set(int32_t list, const std::vector<ListColumn>& columns) {
    const auto given = columns_given().constFind(list);
    return given != columns_given().cend() && given->titles == titles_of(columns) &&
           orv_list_column_count(list) == int32_t(columns.size());
}

void set_columns(int32_t list, const std::vector<ListColumn>& columns, const std::vector<int>& widths) {
    if (titles_set(list, columns) && columns_given().value(list).widths == widths) return;
    orv_list_clear_columns(list);
    for (std::size_t i = 0; i < columns.size(); ++i)
        orv_list_add_column(list, platform::to_gbk(columns[i].title).constData(), widths[i]);
    columns_given().insert(list, GivenColumns{titles_of(columns), widths});
}

// The statement's result as it came, every value of every row, and how many items the list had once
// filled from it: the same result again means the list needs nothing, not even reading the texts.
struct FilledFrom {
    QByteArray result;
    int32_t items = -1;
};

QHash<int32_t, FilledFrom>& filled_from() {
    static QHash<int32_t, FilledFrom> filled;
    return filled;
}

QByteArray result_bytes(const platform::mysql::RowReader& rows) {
    QByteArray bytes;
    const int32_t columns = orv_mysql_column_count(rows.handle());
    bytes.append(QByteArray::number(columns)).append('\n');
    for (bool on = rows.first_row(); on; on = rows.next_row()) {
        for (int32_t column = 0; column < columns; ++column) {
            const char* value = nullptr;
            if (orv_mysql_read_text_at(rows.handle(), column, &value) != 1 || value == nullptr) {
                bytes.append('\x01');  // NULL or unreadable
                continue;
            }
            const auto size = qsizetype(std::strlen(value));
            bytes.append(QByteArray::number(size)).append(':').append(value, size);
        }
        bytes.append('\n');
    }
    rows.first_row();
    return bytes;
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
    const QByteArray result = result_bytes(rows);
    const auto filled = filled_from().constFind(list);
    if (filled != filled_from().cend() && filled->result == result && filled->items == orv_list_count(list) &&
        titles_set(list, columns))
        return true;
    std::vector<lists_common::ShownRow> read;
    std::vector<QStringList> texts;
    while (rows.next()) {
        lists_common::ShownRow row{rows.number(QStringLiteral("id")), {}};
        for (const ListColumn& column : columns) row.texts << column.text(rows);
        texts.push_back(row.texts);
        read.push_back(std::move(row));
    }
    // Unchanged rows under the same columns leave the list alone: no reset, so its selection, scroll
    // position and layout stay, and the column widths, fitted to the same texts, are not measured again.
    if (titles_set(list, columns) && lists_common::list_shows(list, read, 0)) {
        filled_from().insert(list, FilledFrom{result, orv_list_count(list)});
        return true;
    }
    const std::vector<int> widths = fitted_widths(columns, texts, [list](const QString& text) {
        return orv_list_text_width(list, platform::to_gbk(text).constData());
    });
    orv_list_clear(list);
    set_columns(list, columns, widths);
    if (columns.empty()) return true;
    for (const lists_common::ShownRow& row : read) {
        const int32_t index = orv_list_add_item(list, platform::to_gbk(row.texts.front()).constData(), 0, row.value);
        for (qsizetype column = 1; column < row.texts.size(); ++column)
            orv_list_set_sub_item(list, index, int32_t(column), platform::to_gbk(row.texts[column]).constData());
    }
    filled_from().insert(list, FilledFrom{result, orv_list_count(list)});
    return true;
}

}  // namespace module_kit
