#pragma once
// Fills a desktop panel's list view (by window handle) with the rows of a statement: one column per
// field, the row's `id` as the item's value so that opening the item finds the row again.
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace lists_common {
class Rows;
}

namespace module_kit {

struct ListColumn {
    QString title;
    int width = 80;
    // The cell text of the current row.
    std::function<QString(const lists_common::Rows&)> text;
};

// The text of one column of the current row.
std::function<QString(const lists_common::Rows&)> column_text(const QString& column);

// Replaces the list's columns and rows with the statement's rows. False, leaving the list as it was,
// when the statement fails or the handle names no list.
bool fill_latest_list(int32_t connection, int32_t list, const QString& sql, const std::vector<ListColumn>& columns);

}  // namespace module_kit
