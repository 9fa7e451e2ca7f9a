/*
 * Loads the main menu into a tree view through the plug-in and checks which entries an employee
 * gets to see. start_session decides whose rights apply, and load() then passes a tree item
 * together with a mode or a menu id. Folders are filled one at a time, so a parent has to be
 * expanded before its children can be found. Items carry their menu id as value, which is how the
 * tests find them again.
 */
#include <QStringList>

#include <vector>

#include "platform/units/tree_view.h"
#include "platform/window/window_registry.h"
#include "sprite_test_support.h"

using namespace sprite_tests;

namespace {

// These three are modes. A menu id in the same argument, together with item -1, asks for the
// sub-tree below that entry.
constexpr int32_t whole_menu = 0;
constexpr int32_t expanding = -2;
constexpr int32_t leaf_chosen = -1;
constexpr int32_t load_flag = 1;

class MenuTree : public SpriteTest {
protected:
    // Returns 1 on success and 0 when the arguments are refused or nothing can be shown. Item -1
    // stands for the tree itself and not for one of its items.
    int32_t load(int32_t item_index, int32_t mode_or_root) {
        return sprite_function<LoadTree>("外部接口_精灵_载入树型框")(connection, handle, item_index, mode_or_root,
                                                                     load_flag);
    }

    // The captions of the children of item `parent` (-1: the top level), in order.
    QStringList captions_below(int parent) const {
        QStringList captions;
        for (int i = 0; i < tree.item_count(); ++i)
            if (tree.item_parent(i) == parent) captions << tree.item_text(i);
        return captions;
    }

    // Gives -1 for an entry that has not been loaded, which includes the children of a folder not
    // yet expanded.
    int index_of_value(int value) const {
        for (int i = 0; i < tree.item_count(); ++i)
            if (tree.item_value(i) == value) return i;
        return -1;
    }

    // Loads the children of the item showing menu entry `value`.
    void expand(int value) {
        const int index = index_of_value(value);
        ASSERT_GE(index, 0) << value;
        ASSERT_EQ(load(index, expanding), 1) << value;
    }

    platform::TreeView tree{QStringLiteral("树型框_主菜单"), nullptr};
    // Taken from `tree`, so it must stay declared after it.
    int32_t handle = platform::window_handle(&tree);
};

const QStringList top_level_menu = {"房源管理",   "客户管理", "人事管理", "日程安排",
                                    "消息与邮件", "公告通知", "系统设置", "常用工具"};
// Matches `top_level_menu` position by position, so the two lists must be changed together.
const QList<int32_t> top_level_ids = {1, 2, 5, 7, 8, 10, 11, 12};

}  // namespace

TEST_F(MenuTree, AdministratorSeesTheWholeMenuAndFoldersFillWhenExpanding) {
    start_session("1001");
    // An old item that must be gone after loading, which shows that the tree is emptied first.
    tree.add_item(-1, "旧内容", 0, 0, false);
    ASSERT_EQ(load(-1, whole_menu), 1);
    EXPECT_EQ(captions_below(-1), top_level_menu);
    // Only the top level is loaded at this point, so the item index runs in step with the list of
    // ids.
    for (int i = 0; i < tree.item_count(); ++i) {
        EXPECT_EQ(tree.item_value(i), top_level_ids.at(i));
        EXPECT_EQ(tree.item_image(i), top_level_ids.at(i));
        EXPECT_TRUE(tree.item_has_children(i));
    }

    expand(1);
    const int folder = index_of_value(1);
    const QStringList children = captions_below(folder);
    ASSERT_EQ(children.size(), 6);
    EXPECT_EQ(children.first(), "最新房源");  // `排序` 0 comes first
    EXPECT_EQ(children.at(1), "出售房源登记");
    const int leaf = index_of_value(101);
    EXPECT_EQ(tree.item_image(leaf), 32);
    EXPECT_FALSE(tree.item_has_children(leaf));

    // Expanding again replaces the children instead of adding a second set.
    expand(1);
    EXPECT_EQ(captions_below(index_of_value(1)).size(), 6);
    // Eight top-level entries and one set of six children; adding a second set would give 20.
    EXPECT_EQ(tree.item_count(), 8 + 6);
}

TEST_F(MenuTree, RestrictedEmployeeSeesGrantedEntriesAndTheFoldersAboveThem) {
    start_session("1017");  // 客户管理, 日程安排, 消息与邮件, 公告通知, 常用工具, 个性设置 and 密码修改
    ASSERT_EQ(load(-1, whole_menu), 1);
    // 系统设置 is not granted itself. It appears because 个性设置 and 密码修改 lie below it.
    EXPECT_EQ(captions_below(-1),
              QStringList({"客户管理", "日程安排", "消息与邮件", "公告通知", "系统设置", "常用工具"}));

    expand(11);
    EXPECT_EQ(captions_below(index_of_value(11)), QStringList({"个性设置", "密码修改"}));
    expand(2);
    EXPECT_EQ(captions_below(index_of_value(2)).size(), 5);  // a granted folder brings all its entries

    // The sub-tree of a top-level entry shows its visible children as the top level.
    ASSERT_EQ(load(-1, 11), 1);
    EXPECT_EQ(captions_below(-1), QStringList({"个性设置", "密码修改"}));
    // An entry the employee cannot see leaves the tree empty.
    EXPECT_EQ(load(-1, 1), 0);
    EXPECT_EQ(tree.item_count(), 0);
}

TEST_F(MenuTree, GrantDeepInTheMenuShowsEveryFolderOnTheWay) {
    // Adds a folder 500 below 12 with two leaves. 2001 is granted only the leaf 501, so both
    // folders above it must appear, while 2002 is granted the folder 500 and gets both leaves with
    // it.
    database.execute(
        "insert into sys_menu (id, `上级`, `名称`, `状态图片`, `排序`) values "
        "(500, 12, '测绘工具', 5, 20), (501, 500, '面积测算', 6, 1), (502, 500, '距离测算', 7, 2)");
    database.execute("insert into menu_rights (account, menu_id) values ('2001', 501), ('2002', 500)");

    start_session("2001");
    ASSERT_EQ(load(-1, whole_menu), 1);
    EXPECT_EQ(captions_below(-1), QStringList({"常用工具"}));
    expand(12);
    EXPECT_EQ(captions_below(index_of_value(12)), QStringList({"测绘工具"}));
    // The folder is marked as having children before they are loaded; otherwise it could not be
    // expanded.
    EXPECT_TRUE(tree.item_has_children(index_of_value(500)));
    expand(500);
    EXPECT_EQ(captions_below(index_of_value(500)), QStringList({"面积测算"}));

    start_session("2002");
    ASSERT_EQ(load(-1, 12), 1);
    EXPECT_EQ(captions_below(-1), QStringList({"测绘工具"}));
    expand(500);
    EXPECT_EQ(captions_below(index_of_value(500)), QStringList({"面积测算", "距离测算"}));
}

TEST_F(MenuTree, LeafChoiceKeepsTheTreeAndBadArgumentsAreRefused) {
    start_session("1001");
    ASSERT_EQ(load(-1, 12), 1);
    const int count = tree.item_count();
    EXPECT_EQ(load(0, leaf_chosen), 1);
    EXPECT_EQ(tree.item_count(), count);

    // `count` is one past the last valid index.
    EXPECT_EQ(load(count, expanding), 0);
    // 7 is a menu id, but with an item index it is neither of the modes and is refused.
    EXPECT_EQ(load(0, 7), 0);
    EXPECT_EQ(sprite_function<LoadTree>("外部接口_精灵_载入树型框")(connection, 0, -1, whole_menu, load_flag), 0);
    // None of the refused calls emptied the tree.
    EXPECT_EQ(tree.item_count(), count);
}
