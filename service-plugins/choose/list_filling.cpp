#include "list_filling.h"

#include <orvanta_sdk.h>

#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

#include "display_scheme.h"
#include "lists_common/column_widths.h"
#include "platform/mysql/row_reader.h"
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

struct SchemeRow {
    int32_t value = 0;
    QStringList texts;
    QString sort_key;
};

}  // namespace

int32_t fill_list_view(int32_t connection, int32_t list, int32_t scheme_number, const QString& statement,
                       int32_t statement_flag, const QString& employee) {
    if (orv_list_clear(list) != 1 || orv_list_clear_columns(list) != 1) return -1;
    const std::optional<DisplayScheme> scheme = load_scheme(connection, scheme_number);
    if (!scheme || scheme->columns.empty()) return -1;
    const QString sql = statement_to_run(connection, *scheme, statement, statement_flag, employee);
    if (sql.trimmed().isEmpty()) return -1;
    platform::mysql::RowReader rows(connection, sql);
    if (!rows.valid()) return -1;

    std::vector<SchemeRow> read;
    while (rows.next()) {
        SchemeRow row{rows.number(QStringLiteral("id")), {}, {}};
        for (const SchemeColumn& column : scheme->columns) row.texts << rows.text(column.column_name);
        if (!scheme->sort_column.isEmpty()) row.sort_key = rows.text(scheme->sort_column);
        read.push_back(std::move(row));
    }
    // Rows of equal keys keep the statement's order.
    std::stable_sort(read.begin(), read.end(),
                     [](const SchemeRow& a, const SchemeRow& b) { return a.sort_key < b.sort_key; });

    // Each column as wide as its title and texts need, the scheme's width the most it takes.
    const auto text_width = [list](const QString& text) { return orv_list_text_width(list, to_gbk(text).constData()); };
    for (std::size_t column = 0; column < scheme->columns.size(); ++column) {
        QStringList texts;
        for (const SchemeRow& row : read) texts << row.texts[qsizetype(column)];
        const SchemeColumn& shown = scheme->columns[column];
        orv_list_add_column(list, to_gbk(shown.title).constData(),
                            lists_common::fitted_column_width(shown.title, texts, shown.width, text_width));
    }
    for (const SchemeRow& row : read) {
        const int32_t index = orv_list_add_item(list, to_gbk(row.texts.front()).constData(), no_image, row.value);
        if (index < 0) return -1;
        for (qsizetype column = 1; column < row.texts.size(); ++column)
            orv_list_set_sub_item(list, index, int32_t(column), to_gbk(row.texts[column]).constData());
    }
    return int32_t(read.size());
}
