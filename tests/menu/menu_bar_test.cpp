// The menu bar: where entries are drawn, which entry lies under a point, reading the entries, and
// choosing one.
#include <gtest/gtest.h>

#include <QCursor>

#include "menu/menu_bar.h"
#include "menu_fixture.h"
#include "platform/units/canvas.h"

namespace {

struct HitCase {
    int x;
    int id;
};

class MenuBarHitTest : public ::testing::TestWithParam<HitCase> {};

// Entry 1 spans 4..44, entry 2 spans 60..90, both edges outside.
TEST_P(MenuBarHitTest, FindsTheEntryStrictlyInsideItsSpan) {
    EXPECT_EQ(shell::menu_bar_entry_at({4, 60}, {40, 30}, {1, 2}, GetParam().x), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(Points, MenuBarHitTest,
                         ::testing::Values(HitCase{0, -1}, HitCase{4, -1}, HitCase{5, 1}, HitCase{43, 1},
                                           HitCase{44, -1}, HitCase{50, -1}, HitCase{61, 2}, HitCase{90, -1},
                                           HitCase{500, -1}));

TEST(MenuBarHit, NoEntriesFindNothing) { EXPECT_EQ(shell::menu_bar_entry_at({}, {}, {}, 10), -1); }

TEST(MenuBarPlacement, PutsEachNameAGapAfterItsPictureAndTheNextPictureTwoGapsOn) {
    // g = (28 - 16) / 2 = 6.
    const shell::MenuBarPlacement placement = shell::place_menu_bar(28, 16, {16, 16}, {48, 32});
    EXPECT_EQ(placement.gap, 6);
    EXPECT_EQ(placement.starts, (QVector<int32_t>{6, 88}));
    EXPECT_EQ(placement.name_lefts, (QVector<int32_t>{28, 110}));
    EXPECT_EQ(placement.widths, (QVector<int32_t>{70, 54}));
    // The second picture starts 2g after the end of the first name.
    EXPECT_EQ(placement.starts[1], placement.name_lefts[0] + 48 + 2 * 6);
}

TEST(MenuBarPlacement, ALowCanvasGivesANegativeGap) {
    // (9 - 16) / 2 truncates toward zero: -3.
    const shell::MenuBarPlacement placement = shell::place_menu_bar(9, 16, {0}, {20});
    EXPECT_EQ(placement.gap, -3);
    EXPECT_EQ(placement.starts, QVector<int32_t>{-3});
    EXPECT_EQ(placement.name_lefts, QVector<int32_t>{-6});
    EXPECT_EQ(placement.widths, QVector<int32_t>{17});
}

class MenuBarTest : public MenuFixture {
protected:
    void add_top_level_entries() {
        database.execute(QStringLiteral(
            "insert into sys_menu (id, `上级`, `名称`, `状态图片`) values (1, 0, '房源管理', 1), (2, 0, '客户管理', 2), "
            "(101, 1, '出售房源登记', 31)"));
    }

    platform::Canvas* bar() const { return shell::unit<platform::Canvas>(QStringLiteral("画板_菜单画板")); }
};

TEST_F(MenuBarTest, ReadsEveryTopLevelEntry) {
    add_top_level_entries();
    EXPECT_EQ(shell::load_menu_bar(), 0);
    EXPECT_EQ(shell::menu_bar_ids, (QVector<int32_t>{1, 2}));
    EXPECT_EQ(shell::menu_bar_names, (QStringList{QStringLiteral("房源管理"), QStringLiteral("客户管理")}));
    EXPECT_EQ(shell::menu_bar_images, (QVector<int32_t>{1, 2}));
    const std::vector<fakes::Call> queries = fakes::calls_of(QStringLiteral("外部接口_多项查询"));
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0].arguments.at(1), QStringLiteral("select * from sys_menu where `上级`=0"));
}

TEST_F(MenuBarTest, AFailedQueryLeavesTheBarEmpty) {
    database.execute(QStringLiteral("drop table sys_menu"));
    EXPECT_EQ(shell::load_menu_bar(), 1);
    EXPECT_TRUE(shell::menu_bar_ids.isEmpty());
    shell::draw_menu_bar();
    EXPECT_EQ(shell::menu_bar_hit_test(20), -1);
}

TEST_F(MenuBarTest, DrawingRecordsWhereEachEntryWent) {
    add_top_level_entries();
    shell::load_menu_bar();
    shell::draw_menu_bar();
    ASSERT_EQ(shell::menu_bar_starts.size(), 2);
    const int text_height = bar()->text_extent(QStringLiteral("易")).height();
    const int gap = (bar()->height() - text_height) / 2;
    // No image list yet: pictures are empty, so the entries are their names.
    EXPECT_EQ(shell::menu_bar_starts[0], gap);
    EXPECT_EQ(shell::menu_bar_widths[0], gap + bar()->text_extent(QStringLiteral("房源管理")).width());
    EXPECT_EQ(shell::menu_bar_hit_test(shell::menu_bar_starts[1] + 1), 2);
    // The names were written on the canvas.
    const QImage drawn = bar()->snapshot();
    bar()->clear();
    EXPECT_NE(drawn, bar()->snapshot());
}

TEST_F(MenuBarTest, AClickShowsTheEntrysSubTreeOnTheMenuTab) {
    add_top_level_entries();
    shell::load_menu_bar();
    shell::draw_menu_bar();
    tabs()->select_page(1);
    shell::on_menu_bar_released(shell::menu_bar_starts[1] + 2, 5);
    EXPECT_EQ(shell::menu_root_id, 2);
    EXPECT_EQ(tree_loads(), QStringList{"-1, 2, 1"});
    EXPECT_EQ(tabs()->selected_page(), 0);

    // The entry shown already, or no entry at all: nothing happens, not even the tab switch.
    tabs()->select_page(1);
    shell::on_menu_bar_released(shell::menu_bar_starts[1] + 2, 5);
    shell::on_menu_bar_released(shell::menu_bar_starts[0], 5);
    EXPECT_EQ(tabs()->selected_page(), 1);
    EXPECT_EQ(tree_loads().size(), 1);
    EXPECT_EQ(shell::menu_root_id, 2);
}

TEST_F(MenuBarTest, ThePointerIsAHandOverAnEntry) {
    add_top_level_entries();
    shell::load_menu_bar();
    shell::draw_menu_bar();
    shell::on_menu_bar_pointer_moved(shell::menu_bar_starts[0] + 1, 3);
    EXPECT_EQ(bar()->cursor().shape(), Qt::PointingHandCursor);
    shell::on_menu_bar_pointer_moved(shell::menu_bar_starts[0], 3);
    EXPECT_EQ(bar()->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
