#pragma once
// Fills a desktop panel's list view (by window handle) with the rows of a statement: one column per
// field, the row's `id` as the item's value so that opening the item finds the row again. The columns
// are as wide as their titles and texts need, each up to its own limit; the list stretches its last
// column over the width left.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::mysql {
class RowReader;
}

namespace module_kit {

struct ListColumn {
    QString title;
    // The most the column takes: a longer text is cut rather than widening it further.
    int widest = 200;
    // The cell text of the current row.
    std::function<QString(const platform::mysql::RowReader&)> text;
};

// The text of one column of the current row.
std::function<QString(const platform::mysql::RowReader&)> column_text(const QString& column);

// The width of each column for the rows (each a list of the columns' texts): its title or widest text
// with the padding around it (lists_common/column_widths.h), whichever is wider, at most the column's
// `widest`.
std::vector<int> fitted_widths(const std::vector<ListColumn>& columns, const std::vector<QStringList>& rows,
                               const std::function<int(const QString&)>& text_width);

// Replaces the list's columns and rows with the statement's rows; a list that already shows exactly
// those is left untouched. False, leaving the list as it was, when the statement fails or the handle
// names no list.
bool fill_latest_list(int32_t connection, int32_t list, const QString& sql, const std::vector<ListColumn>& columns);

}  // namespace module_kit
