// The menu bar on the main window: reading the entries, drawing them clear of the command buttons,
// and choosing an entry from the bar or from the overflow popup.
#include <gtest/gtest.h>

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "layout/main_window_layout.h"
#include "menu/menu_bar.h"
#include "menu_fixture.h"
#include "platform/units/canvas.h"
#include "platform/units/image_list.h"

namespace {

class MenuBarTest : public MenuFixture {
protected:
    void add_top_level_entries() {
        database.execute(
            QStringLiteral("insert into sys_menu (id, `上级`, `名称`, `状态图片`) values (1, 0, '房源管理', 1), (2, 0, "
                           "'客户管理', 2), "
                           "(101, 1, '出售房源登记', 31)"));
    }

    // Twelve top-level entries, ids 1 to 12, with pictures 1 to 12: more than a narrow bar holds.
    void add_many_top_level_entries() {
        QStringList rows;
        for (int id = 1; id <= 12; ++id) rows << QStringLiteral("(%1, 0, '业务模块%1', %1)").arg(id);
        database.execute(QStringLiteral("insert into sys_menu (id, `上级`, `名称`, `状态图片`) values ") +
                         rows.join(QLatin1Char(',')));
        ASSERT_EQ(shell::load_menu_bar(), 0);
    }

    // Pictures 16 × 16 for the tree: white around a red square.
    void give_the_tree_pictures() {
        platform::ImageList pictures(QSize(16, 16));
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        for (int y = 4; y < 12; ++y)
            for (int x = 4; x < 12; ++x) picture.setPixelColor(x, y, Qt::red);
        for (int i = 0; i <= 12; ++i) pictures.append(picture);
        tree()->set_image_list(pictures);
    }

    // The six command buttons in a row from window x `left` at window y `top`, 5 pixels apart.
    static void place_command_buttons(int left, int top) {
        for (const char* name : {"超级按钮_刷新", "超级按钮_界面设置", "超级按钮_筛选", "超级按钮_关于",
                                 "超级按钮_注销", "超级按钮_退出"}) {
            auto* button = shell::main_window()->findChild<QWidget*>(QString::fromUtf8(name));
            button->move(left, top);
            left += button->width() + 5;
        }
    }

    // The bar's pixels from x on are those of the bare canvas.
    void expect_nothing_drawn_from(int x) const {
        const QRect beyond(x, 0, bar()->width() - x, bar()->height());
        const QImage drawn = bar()->snapshot().copy(beyond);
        bar()->clear();
        EXPECT_EQ(drawn, bar()->snapshot().copy(beyond)) << "drawn at or right of x " << x;
        shell::draw_menu_bar();
    }

    QMenu* overflow_menu() const { return bar()->findChild<QMenu*>(QStringLiteral("menu_bar_overflow")); }
    static int overflow_middle() {
        const QRect box = shell::menu_bar_drawing().overflow;
        return box.left() + box.width() / 2;
    }

    platform::Canvas* bar() const { return shell::units().画板_菜单画板; }
};

TEST_F(MenuBarTest, ReadsEveryTopLevelEntry) {
    add_top_level_entries();
    EXPECT_EQ(shell::load_menu_bar(), 0);
    EXPECT_EQ(shell::session().menu_bar_ids, (QVector<int32_t>{1, 2}));
    EXPECT_EQ(shell::session().menu_bar_names, (QStringList{QStringLiteral("房源管理"), QStringLiteral("客户管理")}));
    EXPECT_EQ(shell::session().menu_bar_images, (QVector<int32_t>{1, 2}));
    const std::vector<fakes::Call> queries = fakes::calls_of(QStringLiteral("外部接口_多项查询"));
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0].arguments.at(1), QStringLiteral("select * from sys_menu where `上级`=0"));
}

TEST_F(MenuBarTest, AFailedQueryLeavesTheBarEmpty) {
    database.execute(QStringLiteral("drop table sys_menu"));
    EXPECT_EQ(shell::load_menu_bar(), 1);
    EXPECT_TRUE(shell::session().menu_bar_ids.isEmpty());
    shell::draw_menu_bar();
    EXPECT_EQ(shell::menu_bar_hit_test(20), -1);
}

TEST_F(MenuBarTest, DrawingRecordsWhereEachEntryWent) {
    add_top_level_entries();
    shell::load_menu_bar();
    shell::draw_menu_bar();
    ASSERT_EQ(shell::session().menu_bar_starts.size(), 2);
    const int text_height = bar()->text_extent(QStringLiteral("易")).height();
    const int gap = (bar()->height() - text_height) / 2;
    // No image list yet: pictures are empty, so the entries are their names.
    EXPECT_EQ(shell::session().menu_bar_starts[0], gap);
    EXPECT_EQ(shell::session().menu_bar_widths[0], gap + bar()->text_extent(QStringLiteral("房源管理")).width());
    EXPECT_EQ(shell::menu_bar_hit_test(shell::session().menu_bar_starts[1] + 1), 2);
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
    shell::on_menu_bar_released(shell::session().menu_bar_starts[1] + 2, 5);
    EXPECT_EQ(shell::session().menu_root_id, 2);
    EXPECT_EQ(tree_loads(), QStringList{"-1, 2, 1"});
    EXPECT_EQ(tabs()->selected_page(), 0);

    // The entry shown already, or no entry at all: nothing happens, not even the tab switch.
    tabs()->select_page(1);
    shell::on_menu_bar_released(shell::session().menu_bar_starts[1] + 2, 5);
    shell::on_menu_bar_released(shell::session().menu_bar_starts[0], 5);
    EXPECT_EQ(tabs()->selected_page(), 1);
    EXPECT_EQ(tree_loads().size(), 1);
    EXPECT_EQ(shell::session().menu_root_id, 2);
}

TEST_F(MenuBarTest, ThePointerIsAHandOverAnEntry) {
    add_top_level_entries();
    shell::load_menu_bar();
    shell::draw_menu_bar();
    shell::on_menu_bar_pointer_moved(shell::session().menu_bar_starts[0] + 1, 3);
    EXPECT_EQ(bar()->cursor().shape(), Qt::PointingHandCursor);
    shell::on_menu_bar_pointer_moved(shell::session().menu_bar_starts[0], 3);
    EXPECT_EQ(bar()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MenuBarTest, EntriesStopClearOfTheCommandButtonsAtEveryWindowWidth) {
    add_many_top_level_entries();
    give_the_tree_pictures();
    auto* refresh = shell::units().超级按钮_刷新;
    QList<qsizetype> drawn_at;
    for (int width : {800, 1280}) {
        SCOPED_TRACE(width);
        window->resize(width, 725);
        shell::arrange_main_window();
        const shell::MenuBarDrawing& drawing = shell::menu_bar_drawing();
        // The buttons lie in the bar's strip: the room ends 8 pixels before the refresh button.
        EXPECT_EQ(drawing.room_right, refresh->x() - bar()->x() - 8);
        const qsizetype drawn = shell::session().menu_bar_starts.size();
        drawn_at.append(drawn);
        ASSERT_EQ(shell::session().menu_bar_widths.size(), drawn);
        EXPECT_GT(drawn, 0);
        EXPECT_LT(drawn, 12);
        for (qsizetype i = 0; i < drawn; ++i)
            EXPECT_LE(shell::session().menu_bar_starts[i] + shell::session().menu_bar_widths[i], drawing.room_right);
        ASSERT_TRUE(drawing.overflow_shown);
        EXPECT_LE(drawing.overflow.left() + drawing.overflow.width(), drawing.room_right);
        EXPECT_GT(drawing.overflow.left(),
                  shell::session().menu_bar_starts.last() + shell::session().menu_bar_widths.last());
        expect_nothing_drawn_from(drawing.room_right);
        // Past the last drawn entry nothing answers the pointer but the overflow entry.
        EXPECT_EQ(shell::menu_bar_hit_test(drawing.room_right - 1), -1);
        EXPECT_EQ(shell::menu_bar_hit_test(refresh->x() - bar()->x() + 10), -1);
    }
    // The wider window holds more entries.
    EXPECT_GT(drawn_at.value(1), drawn_at.value(0));
}

TEST_F(MenuBarTest, WithoutButtonsInItsStripTheBarUsesItsWholeWidth) {
    add_many_top_level_entries();
    bar()->setGeometry(8, 92, 3000, 28);
    place_command_buttons(300, 200);
    shell::draw_menu_bar();
    EXPECT_EQ(shell::menu_bar_drawing().room_right, 3000);
    EXPECT_EQ(shell::session().menu_bar_starts.size(), 12);
    EXPECT_FALSE(shell::menu_bar_drawing().overflow_shown);
    EXPECT_FALSE(shell::menu_bar_overflow_at(2990));

    // A hidden button takes no room either; a shown one in the strip does.
    place_command_buttons(300, 96);
    shell::units().超级按钮_刷新->hide();
    shell::draw_menu_bar();
    EXPECT_EQ(shell::menu_bar_drawing().room_right, 300 + 74 + 5 - 8 - 8);
    EXPECT_TRUE(shell::menu_bar_drawing().overflow_shown);
}

TEST_F(MenuBarTest, TheOverflowEntryOffersTheEntriesLeftOut) {
    add_many_top_level_entries();
    give_the_tree_pictures();
    place_command_buttons(300, 96);
    shell::draw_menu_bar();
    const qsizetype drawn = shell::session().menu_bar_starts.size();
    ASSERT_TRUE(shell::menu_bar_drawing().overflow_shown);

    // The hand over the overflow entry, the default pointer just right of it.
    shell::on_menu_bar_pointer_moved(overflow_middle(), 5);
    EXPECT_EQ(bar()->cursor().shape(), Qt::PointingHandCursor);
    const QRect box = shell::menu_bar_drawing().overflow;
    shell::on_menu_bar_pointer_moved(box.left() + box.width(), 5);
    EXPECT_EQ(bar()->cursor().shape(), Qt::ArrowCursor);

    tabs()->select_page(1);
    shell::on_menu_bar_released(overflow_middle(), 5);
    QMenu* menu = overflow_menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QStringList offered;
    for (QAction* action : menu->actions()) offered << action->text();
    EXPECT_EQ(offered, shell::session().menu_bar_names.mid(drawn));
    // The entries' pictures, white left out.
    const QImage icon = menu->actions().first()->icon().pixmap(QSize(16, 16)).toImage();
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_TRUE(tree_loads().isEmpty());

    // Choosing one does what a click on it on the bar does.
    menu->actions().last()->trigger();
    EXPECT_EQ(shell::session().menu_root_id, 12);
    EXPECT_EQ(tree_loads(), QStringList{"-1, 12, 1"});
    EXPECT_EQ(tabs()->selected_page(), 0);

    // The entry the tree shows already: nothing happens, not even the tab switch.
    tabs()->select_page(1);
    menu->close();
    shell::on_menu_bar_released(overflow_middle(), 5);
    ASSERT_EQ(overflow_menu(), menu);
    EXPECT_EQ(menu->actions().size(), offered.size());
    menu->actions().last()->trigger();
    EXPECT_EQ(tabs()->selected_page(), 1);
    EXPECT_EQ(tree_loads().size(), 1);
}

}  // namespace
