/*
 * Checks a TreeView from two sides: through the handle-based orv_tree calls, which return numeric
 * results, and through the widget's own methods, signals and key handling. The fixture builds the
 * tree with a window, looks up its handle once, and sends captions through as GBK bytes. An item
 * is addressed by its index in tree order, so adding or deleting an item shifts the indexes after
 * it, and later steps of a test depend on earlier ones. Key presses stand in for the user, because
 * expansion by program is expected to stay silent.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "orvanta_sdk.h"
#include "platform/text/gbk.h"
#include "platform/units/tree_view.h"
#include "platform/window/window_registry.h"

using platform::TreeView;

namespace {

class TreeViewTest : public ::testing::Test {
protected:
    TreeViewTest() : tree(QStringLiteral("树型框_主菜单"), &window) {
        window.resize(300, 400);
        tree.setGeometry(0, 0, 300, 400);
        handle = platform::window_handle(&tree);
    }

    // Returns the new item's index, or -1 when it is refused. The image is the last digit of the
    // value (111 gives image 1, 12 gives image 2), so tests can derive the expected image from the
    // value. The GBK bytes live in a temporary that lasts only until the call returns.
    int32_t add(int32_t parent, const QString& caption, int32_t value, int32_t has_children) {
        return orv_tree_add_item(handle, parent, platform::to_gbk(caption).constData(), value % 10, value,
                                 has_children);
    }

    // Expands or collapses the item as the user does, with the keyboard.
    void press_on(int index, Qt::Key key) {
        // The key acts on the current item, so the item has to be selected first.
        tree.select_index(index);
        QTest::keyClick(&tree, key);
    }

    // Declared before the tree, whose constructor takes its address; destruction runs in reverse,
    // so the tree goes first.
    QWidget window;
    TreeView tree;
    int32_t handle = 0;
};

}  // namespace

TEST_F(TreeViewTest, IndexesFollowTreeOrderIncludingCollapsedItems) {
    EXPECT_EQ(add(-1, QStringLiteral("房源"), 1, 1), 0);
    EXPECT_EQ(add(0, QStringLiteral("出租"), 11, 0), 1);
    EXPECT_EQ(add(-1, QStringLiteral("客户"), 2, 1), 2);
    EXPECT_EQ(add(1, QStringLiteral("住宅"), 111, 0), 2);  // a grandchild goes before the second top item
    EXPECT_EQ(add(0, QStringLiteral("出售"), 12, 0), 3);
    // Only indexes 0 to 3 exist at this point, so parent 7 is refused and the count below stays at
    // 5.
    EXPECT_EQ(add(7, QStringLiteral("无"), 5, 0), -1);

    // Each item is followed by its whole subtree: 1, then 11 with its child 111, then 12, then 2.
    // Value 2 was added at index 2 and has been pushed to 4 by the two later insertions.
    const std::vector<int32_t> values{1, 11, 111, 12, 2};
    const std::vector<int32_t> parents{-1, 0, 1, 0, -1};
    ASSERT_EQ(orv_tree_item_count(handle), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(orv_tree_item_value(handle, i), values[size_t(i)]) << i;
        EXPECT_EQ(orv_tree_item_parent(handle, i), parents[size_t(i)]) << i;
        EXPECT_EQ(orv_tree_item_image(handle, i), values[size_t(i)] % 10) << i;
        EXPECT_EQ(orv_tree_item_expanded(handle, i), 0) << i;
    }
    EXPECT_EQ(platform::from_gbk(orv_tree_item_text(handle, 2)), QStringLiteral("住宅"));
    EXPECT_EQ(orv_tree_item_has_children(handle, 4), 1);  // flagged, no child yet
    EXPECT_EQ(orv_tree_item_has_children(handle, 1), 1);  // holds a child
    EXPECT_EQ(orv_tree_item_has_children(handle, 3), 0);

    // Removes the whole subtree of item 0 (11, 111 and 12) but keeps the item itself, so value 2
    // moves from index 4 to 1.
    EXPECT_EQ(orv_tree_delete_children(handle, 0), 1);
    EXPECT_EQ(orv_tree_item_count(handle), 2);
    EXPECT_EQ(orv_tree_item_value(handle, 1), 2);
    EXPECT_EQ(orv_tree_clear(handle), 1);
    EXPECT_EQ(orv_tree_item_count(handle), 0);
}

TEST_F(TreeViewTest, ExpandingHandlerFillsChildrenOrRefuses) {
    add(-1, QStringLiteral("房源"), 1, 1);
    add(-1, QStringLiteral("客户"), 2, 1);
    window.show();
    std::vector<int> expanding;
    // Runs while the key press is still being handled, so children added here are in place before
    // the expansion is completed.
    QObject::connect(&tree, &TreeView::item_expanding, [&](TreeView* source, int index) {
        expanding.push_back(index);
        if (index == 0)
            add(0, QStringLiteral("出租"), 11, 0);
        else
            source->refuse_expansion();
    });

    press_on(0, Qt::Key_Right);
    EXPECT_EQ(expanding, std::vector<int>{0});
    EXPECT_EQ(orv_tree_item_expanded(handle, 0), 1);
    EXPECT_EQ(orv_tree_item_count(handle), 3);

    // The child added under item 0 moved the second top item from index 1 to 2. Its handler
    // refuses, so it is reported as expanding but stays collapsed.
    press_on(2, Qt::Key_Right);
    EXPECT_EQ(expanding, (std::vector<int>{0, 2}));
    EXPECT_EQ(orv_tree_item_expanded(handle, 2), 0);
}

TEST_F(TreeViewTest, ExpansionByProgramRaisesNothingAndCollapseIsReported) {
    add(-1, QStringLiteral("房源"), 1, 1);
    add(0, QStringLiteral("出租"), 11, 0);
    window.show();
    QSignalSpy expanding(&tree, &TreeView::item_expanding);
    QSignalSpy collapsed(&tree, &TreeView::item_collapsed);

    EXPECT_TRUE(tree.set_expanded(0, true));
    EXPECT_EQ(orv_tree_item_expanded(handle, 0), 1);
    EXPECT_EQ(expanding.count(), 0);

    press_on(0, Qt::Key_Left);
    EXPECT_EQ(orv_tree_item_expanded(handle, 0), 0);
    ASSERT_EQ(collapsed.count(), 1);
    // Argument 0 of the signal is the tree, argument 1 the item's index.
    EXPECT_EQ(collapsed.first().at(1).toInt(), 0);
    EXPECT_FALSE(tree.set_expanded(9, true));
}

TEST_F(TreeViewTest, SelectionByHandleRaisesTheSelectedNotification) {
    add(-1, QStringLiteral("房源"), 1, 0);
    add(-1, QStringLiteral("客户"), 2, 0);
    QSignalSpy selected(&tree, &TreeView::item_selected);

    EXPECT_EQ(orv_tree_selected(handle), -1);
    EXPECT_EQ(orv_tree_select(handle, 1), 1);
    EXPECT_EQ(orv_tree_selected(handle), 1);
    // More than one notification is tolerated; only the last has to name the chosen item.
    ASSERT_GE(selected.count(), 1);
    EXPECT_EQ(selected.last().at(1).toInt(), 1);
    EXPECT_EQ(orv_tree_select(handle, 5), 0);
    // -1 is a valid request that clears the selection, unlike 5, which names no item.
    EXPECT_EQ(orv_tree_select(handle, -1), 1);
    EXPECT_EQ(orv_tree_selected(handle), -1);
}

TEST_F(TreeViewTest, BadHandlesAndIndexesAreRefused) {
    add(-1, QStringLiteral("房源"), 1, 0);
    QWidget not_a_tree;
    // Zero, the handle of a widget of another type, and a number given to no widget.
    for (int32_t bad : {0, platform::window_handle(&not_a_tree), 555555}) {
        EXPECT_EQ(orv_tree_item_count(bad), -1);
        EXPECT_EQ(orv_tree_add_item(bad, -1, "x", 0, 0, 0), -1);
        EXPECT_EQ(orv_tree_clear(bad), 0);
    }
    // The tree has one item, so these are the indexes just outside the valid range on either side.
    // A value of 0 or a parent of -1 can also belong to a real item, so those results alone don't
    // prove an index bad.
    for (int32_t index : {-1, 1}) {
        EXPECT_EQ(orv_tree_item_text(handle, index), nullptr);
        EXPECT_EQ(orv_tree_item_value(handle, index), 0);
        EXPECT_EQ(orv_tree_item_image(handle, index), -1);
        EXPECT_EQ(orv_tree_item_parent(handle, index), -1);
        EXPECT_EQ(orv_tree_item_has_children(handle, index), 0);
        EXPECT_EQ(orv_tree_delete_children(handle, index), 0);
    }
}
