/*
 * Runs a scheme's statement and puts the rows into a list control. fill_list_view loads the
 * scheme, reads and sorts the rows, and compares the result with what the list holds; when they
 * differ it measures the columns, clears the list and builds it again. Once the list handle has
 * answered, a failure before the rebuild goes through emptied. columns_given remembers per list
 * what the last fill set, which the comparison needs and emptied forgets.
 */
#include "list_filling.h"

#include <orvanta_sdk.h>

#include <QHash>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

#include "display_scheme.h"
#include "lists_common/column_widths.h"
#include "lists_common/shown_rows.h"
#include "platform/mysql/row_reader.h"
#include "platform/text/gbk.h"

using platform::to_gbk;

namespace {

constexpr int32_t no_image = -1;

// Flag and text must both match: with flag 0, "select" or " select " means the default statement,
// while another text, or "select" under another flag, runs as it stands.
QString statement_to_run(int32_t connection, const DisplayScheme& scheme, const QString& statement,
                         int32_t statement_flag, const QString& employee) {
    if (statement_flag == 0 && statement.trimmed() == QLatin1String("select"))
        return default_statement_for(connection, scheme, employee);
    return statement;
}

// The sort key is kept apart from the shown texts because a scheme may sort by a column it does
// not show.
struct SchemeRow {
    lists_common::ShownRow shown;
    QString sort_key;
};

// The columns this plug-in last gave each list (handles are never reused).
struct GivenColumns {
    QStringList titles;
    QList<int32_t> widths;
};

// One map for the whole plug-in, created on first use; a rebuild replaces the list's entry.
QHash<int32_t, GivenColumns>& columns_given() {
    static QHash<int32_t, GivenColumns> given;
    return given;
}

// Empties the list, columns and all, as a failed fill leaves it.
int32_t emptied(int32_t list) {
    orv_list_clear(list);
    orv_list_clear_columns(list);
    columns_given().remove(list);
    return -1;
}

}  // namespace

int32_t fill_list_view(int32_t connection, int32_t list, int32_t scheme_number, const QString& statement,
                       int32_t statement_flag, const QString& employee) {
    // A negative count is taken as no usable list, so nothing is cleared.
    if (orv_list_count(list) < 0) return -1;
    const std::optional<DisplayScheme> scheme = load_scheme(connection, scheme_number);
    if (!scheme || scheme->columns.empty()) return emptied(list);
    const QString sql = statement_to_run(connection, *scheme, statement, statement_flag, employee);
    if (sql.trimmed().isEmpty()) return emptied(list);
    platform::mysql::RowReader rows(connection, sql);
    if (!rows.valid()) return emptied(list);

    std::vector<SchemeRow> read;
    while (rows.next()) {
        SchemeRow row{{rows.number(QStringLiteral("id")), {}}, {}};
        for (const SchemeColumn& column : scheme->columns) row.shown.texts << rows.text(column.column_name);
        // Without a sort column the keys all stay empty and equal, so the stable sort keeps the
        // statement's order. Keys compare as text: "10" comes before "9".
        if (!scheme->sort_column.isEmpty()) row.sort_key = rows.text(scheme->sort_column);
        read.push_back(std::move(row));
    }
    // Rows of equal keys keep the statement's order.
    std::stable_sort(read.begin(), read.end(),
                     [](const SchemeRow& a, const SchemeRow& b) { return a.sort_key < b.sort_key; });
    std::vector<lists_common::ShownRow> shown;
    shown.reserve(read.size());
    for (SchemeRow& row : read) shown.push_back(std::move(row.shown));

    // A list that already shows these columns and rows is left alone: a refresh that changes nothing
    // does not reset it, nor measure the same texts again for the column widths.
    QStringList titles;
    for (const SchemeColumn& column : scheme->columns) titles << column.title;
    const auto given = columns_given().constFind(list);
    // The titles come from memory, the column count and the rows from the list itself, so a list
    // whose rows or column count changed since the last fill is rebuilt.
    if (given != columns_given().cend() && given->titles == titles &&
        orv_list_column_count(list) == int32_t(titles.size()) && lists_common::list_shows(list, shown, no_image))
        return int32_t(shown.size());

    // Each column as wide as its title and texts need, the scheme's width the most it takes.
    const auto text_width = [list](const QString& text) { return orv_list_text_width(list, to_gbk(text).constData()); };
    GivenColumns columns{titles, {}};
    for (std::size_t column = 0; column < scheme->columns.size(); ++column) {
        QStringList texts;
        for (const lists_common::ShownRow& row : shown) texts << row.texts[qsizetype(column)];
        const SchemeColumn& scheme_column = scheme->columns[column];
        columns.widths << lists_common::fitted_column_width(scheme_column.title, texts, scheme_column.width,
                                                            text_width);
    }
    orv_list_clear(list);
    orv_list_clear_columns(list);
    for (qsizetype column = 0; column < columns.titles.size(); ++column)
        orv_list_add_column(list, to_gbk(columns.titles[column]).constData(), columns.widths[column]);
    columns_given().insert(list, columns);
    for (const lists_common::ShownRow& row : shown) {
        // front() exists because a scheme without columns was turned away above. It becomes the
        // item's caption, which is why the sub-items start at column 1.
        const int32_t index = orv_list_add_item(list, to_gbk(row.texts.front()).constData(), no_image, row.value);
        if (index < 0) return -1;
        for (qsizetype column = 1; column < row.texts.size(); ++column)
            orv_list_set_sub_item(list, index, int32_t(column), to_gbk(row.texts[column]).constData());
    }
    return int32_t(shown.size());
}
