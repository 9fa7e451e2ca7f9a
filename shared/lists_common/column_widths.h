#pragma once
// Column widths of a list view chosen from the texts it shows: a column is as wide as its title or its
// widest text needs, up to a limit beyond which longer texts are cut. The list stretches its last
// column over the width left.
#include <QString>
#include <QStringList>

#include <algorithm>

namespace lists_common {

// Room around a column title and around a cell's text.
constexpr int title_padding = 16;
constexpr int cell_padding = 12;

// text_width(text) is the width of a text in the list's font (orv_list_text_width).
template <typename Measure>
int fitted_column_width(const QString& title, const QStringList& texts, int widest, const Measure& text_width) {
    int width = text_width(title) + title_padding;
    for (const QString& text : texts) width = std::max(width, text_width(text) + cell_padding);
    return std::min(width, widest);
}

}  // namespace lists_common
