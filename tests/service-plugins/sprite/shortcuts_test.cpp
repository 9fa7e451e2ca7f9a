/*
 * Calls the plug-in's exported functions that read, create and delete an employee's shortcuts, and
 * checks the list control against the shortcuts table. An item's value is its menu id, which is
 * what ties the two together. Tests that change 1001's shortcuts call read() first, because it
 * fills the list that create() extends and whose positions remove() takes. The functions receive
 * the list as an integer handle and texts in GBK.
 */
#include <QStringList>

#include <vector>

#include "platform/units/list_view.h"
#include "platform/window/window_registry.h"
#include "sprite_test_support.h"

using namespace sprite_tests;

namespace {

class Shortcuts : public SpriteTest {
protected:
    int32_t read(const QString& employee) {
        return sprite_function<ReadShortcuts>("外部接口_精灵_读入快捷方式")(connection, handle,
                                                                            gbk(employee).constData());
    }
    // Takes the list handle as an argument, unlike read() and remove(), so that a test can pass 0
    // for no list.
    int32_t create(int32_t on_list, const QString& caption, int32_t image, int32_t value, const QString& employee) {
        return sprite_function<CreateShortcut>("外部接口_精灵_创建快捷方式")(
            connection, on_list, gbk(caption).constData(), image, value, gbk(employee).constData());
    }
    int32_t remove(int32_t index, const QString& employee) {
        return sprite_function<DeleteShortcut>("外部接口_精灵_删除快捷方式")(connection, handle, index,
                                                                             gbk(employee).constData());
    }

    std::vector<int> list_values() const {
        std::vector<int> values;
        for (int row = 0; row < list.count(); ++row) values.push_back(list.item_value(row));
        return values;
    }
    // Joined in sort order, so the text shows the stored sequence as well as the ids.
    QString stored_menu_ids(const QString& employee) const {
        return database.single("select group_concat(menu_id order by sort_order) from shortcuts where employee='" +
                               employee + "'");
    }

    platform::ListView list{QStringLiteral("超级列表框_快捷方式"), nullptr};
    // Must stay below list: members are initialised in the order of declaration, and the handle is
    // taken from the finished control.
    int32_t handle = platform::window_handle(&list);
};

}  // namespace

TEST_F(Shortcuts, ReadFillsTheListInSortOrderAndEscapesTheEmployee) {
    // A leftover item that read() has to clear; were the list only extended, 7 would head the
    // values below.
    list.add_item("旧项目", 0, 7);
    ASSERT_EQ(read("1001"), 1);
    EXPECT_EQ(list_values(), std::vector<int>({101, 114, 175, 301}));
    EXPECT_EQ(list.item_text(0, 0), "出售房源登记");
    EXPECT_EQ(list.item_image(3), 40);

    // A quote in the employee number stays inside the literal: no other employee's rows appear.
    ASSERT_EQ(read("1001' or '1'='1"), 1);
    EXPECT_EQ(list.count(), 0);
    // Handle 0 gives 0, whereas an employee without shortcuts gives 1 and an empty list, as just
    // seen.
    EXPECT_EQ(sprite_function<ReadShortcuts>("外部接口_精灵_读入快捷方式")(connection, 0, "1001"), 0);
}

TEST_F(Shortcuts, CreateAppendsOnceAndRefusesDuplicatesAndUnknownEntries) {
    ASSERT_EQ(read("1001"), 1);
    // The new entry goes last on both sides, although 103 is not the highest id.
    EXPECT_EQ(create(handle, "房源查询", 20, 103, "1001"), 1);
    EXPECT_EQ(list_values(), std::vector<int>({101, 114, 175, 301, 103}));
    EXPECT_EQ(list.item_text(4, 0), "房源查询");
    EXPECT_EQ(list.item_image(4), 20);
    EXPECT_EQ(stored_menu_ids("1001"), "101,114,175,301,103");
    EXPECT_EQ(database.single("select caption from shortcuts where employee='1001' and menu_id=103"), "房源查询");

    EXPECT_EQ(create(handle, "出售房源登记", 31, 101, "1001"), -1);  // exists already
    EXPECT_EQ(create(handle, "不存在", 1, 99999, "1001"), 0);        // no such menu entry
    EXPECT_EQ(create(0, "房源审核", 33, 104, "1001"), 0);            // no list
    // Still the 4 items read plus the 1 created: none of the three refusals touched the list or
    // the table.
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(stored_menu_ids("1001"), "101,114,175,301,103");

    // The first shortcut of an employee gets sort order 1; a quote in the caption is kept as text.
    EXPECT_EQ(create(handle, "O'Neil 工具", 3, 240, "1030"), 1);
    EXPECT_EQ(database.single("select concat(sort_order, ':', caption) from shortcuts where employee='1030'"),
              "1:O'Neil 工具");
}

TEST_F(Shortcuts, DeleteRemovesTheRowOfTheListItem) {
    ASSERT_EQ(read("1001"), 1);
    // Position 1 holds menu id 114, which must go from both the list and the table.
    EXPECT_EQ(remove(1, "1001"), 1);
    EXPECT_EQ(list_values(), std::vector<int>({101, 175, 301}));
    EXPECT_EQ(stored_menu_ids("1001"), "101,175,301");
    EXPECT_EQ(stored_menu_ids("1003"), "101,103");  // another employee's shortcut to the same entry stays

    // Three items are left at positions 0 to 2, so 3 is just past the end and -1 lies before the
    // start.
    EXPECT_EQ(remove(3, "1001"), 0);
    EXPECT_EQ(remove(-1, "1001"), 0);
    list.add_item("别人的", 0, 103);  // the employee has no shortcut to 103
    // Position 3 exists now, but no row of this employee matches its id, so the call fails and the
    // item stays, making 4.
    EXPECT_EQ(remove(3, "1001"), 0);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(stored_menu_ids("1001"), "101,175,301");
}
