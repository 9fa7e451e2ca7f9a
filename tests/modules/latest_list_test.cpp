// The module kit's column widths, chosen from the texts a panel's list shows.
#include <gtest/gtest.h>

#include "module_kit/latest_list.h"

namespace {

using module_kit::ListColumn;

// Ten pixels a character.
int ten_a_character(const QString& text) { return int(text.size()) * 10; }

TEST(FittedWidths, TitleOrWidestTextWithPaddingUpToTheColumnsLimit) {
    const std::vector<ListColumn> columns{{QStringLiteral("客户"), 120, {}},
                                          {QStringLiteral("需求"), 240, {}},
                                          {QStringLiteral("登记日期"), 100, {}},
                                          {QStringLiteral("备注说明文字"), 300, {}}};
    const std::vector<QStringList> rows{
        {QStringLiteral("陈先生"), QStringLiteral("滨江区三室，学区优先"), QStringLiteral("2026-12-14"), QString()},
        {QStringLiteral("王先生"), QStringLiteral("城东区改善型住房"), QStringLiteral("2026-12-13")},
    };
    const struct {
        const char* name;
        std::vector<QStringList> rows;
        std::vector<int> widths;
    } cases[] = {
        // Cells: 3 characters + 12; 10 + 12; 10 + 12 cut to 100; the title of 6 + 16 (a short row lacks it).
        {"rows", rows, {42, 112, 100, 76}},
        // Without rows the titles decide: 2 characters + 16, and 4 + 16.
        {"no rows", {}, {36, 36, 56, 76}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(module_kit::fitted_widths(columns, c.rows, ten_a_character), c.widths) << c.name;
}

}  // namespace
