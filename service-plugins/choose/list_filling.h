#pragma once
// Filling a list view of the Shell through a display scheme.
#include <QString>

#include <cstdint>

// Fills the list anew, unless it already shows exactly what it would be filled with: sets its columns
// from the scheme (order, titles; each column as wide as its title and texts need, the scheme's width
// the most it takes) and adds one item per row of the statement: the caption is the scheme's first column, the
// sub-items the others, the item value the row's `id` (0 without one). A scheme with a sort column lists the rows in
// the order of that column's text, rows of equal text in the statement's order. The statement "select" with
// statement_flag 0 stands for the scheme's own default statement. Answers the number of rows, or -1
// when the list, the scheme or the statement fails; the list is then left without items and columns.
int32_t fill_list_view(int32_t connection, int32_t list, int32_t scheme_number, const QString& statement,
                       int32_t statement_flag, const QString& employee);
