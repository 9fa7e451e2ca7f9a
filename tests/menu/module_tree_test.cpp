// The module tree: the saved state's format, loading and restoring it, the tree events, the shortcut
// command and saving the state again.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "db/statements.h"
#include "menu/module_tree.h"
#include "menu_fixture.h"

namespace {

// Turns the tree's state into text and back, and follows loading, expanding, right clicks,
// shortcuts and saving through to the calls and rows they leave behind. The format tests work on
// text alone. The others run on the fixture's window, where tree-loading calls are only recorded,
// so a test that needs items adds them itself with fill_tree before it loads, clicks or saves.
// Results are read from the recorded calls, the root in the session and the settings row in gxsz.
struct StateCase {
    const char* text;
    bool has_root;
    int root;
    const char* ids;  // joined by ","
};

class TreeStateFormatTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(TreeStateFormatTest, TakesTheFirstGroupAsRootAndTheSecondAsIds) {
    const shell::SavedTreeState state = shell::parse_tree_state(QString::fromUtf8(GetParam().text));
    ASSERT_EQ(state.root.has_value(), GetParam().has_root);
    // "abc" gives no root, and the 0 in its case then means nothing, so the number is compared
    // only when a root is there.
    if (state.root) {
        EXPECT_EQ(*state.root, GetParam().root);
    }
    EXPECT_EQ(state.expanded_ids.join(QLatin1Char(',')), QString::fromUtf8(GetParam().ids));
}

// A first group that is no number still counts as a root, with the value 0, while a text without
// any group has none. A third group is not read: "[3][15.22][99]" gives 3 and the ids 15 and 22.
INSTANTIATE_TEST_SUITE_P(Texts, TreeStateFormatTest,
                         ::testing::Values(StateCase{"[0][1.2]", true, 0, "1,2"}, StateCase{"[7][3.9]", true, 7, "3,9"},
                                           StateCase{"[0][]", true, 0, ""}, StateCase{"[12]", true, 12, ""},
                                           StateCase{"abc", false, 0, ""}, StateCase{"[x][5]", true, 0, "5"},
                                           // Shortest groups: "[[7]" and "[4]"; brackets inside are dropped.
                                           StateCase{"[[7]]x[4]", true, 7, "4"},
                                           StateCase{"[3][15.22][99]", true, 3, "15,22"}));

// The second pair of brackets is written even without expanded values, so root 7 alone gives
// "[7][]". Values are joined by dots, the form parse_tree_state splits again.
TEST(TreeStateText, PutsTheRootAndTheExpandedValuesInBrackets) {
    EXPECT_EQ(shell::tree_state_text(7, {}), QStringLiteral("[7][]"));
    EXPECT_EQ(shell::tree_state_text(0, {3, 15, 22}), QStringLiteral("[0][3.15.22]"));
}

// Items have both an index and a value, and the two are easily confused: saved states name values,
// tree-loading calls name indexes. The value 102, for example, sits at index 2.
class ModuleTreeTest : public MenuFixture {
protected:
    // The menu as the plug-in would have filled it (the fake plug-in leaves the tree alone):
    //   0: 1 (folder)   1: 101   2: 102 (folder)   3: 1021   4: 2 (folder)   5: 9   6: 3
    void fill_tree() {
        // add_item returns the new item's index, which serves as the parent of the items below it;
        // -1 puts an item at the top level. The order of these calls fixes the indexes the tests
        // use, so a new item in the middle would shift the ones after it.
        platform::TreeView* menu = tree();
        const int first = menu->add_item(-1, QStringLiteral("房源管理"), 1, 1, true);
        menu->add_item(first, QStringLiteral("出售房源登记"), 31, 101, false);
        const int folder = menu->add_item(first, QStringLiteral("出租"), 16, 102, true);
        menu->add_item(folder, QStringLiteral("出租登记"), 16, 1021, false);
        const int second = menu->add_item(-1, QStringLiteral("客户管理"), 2, 2, true);
        menu->add_item(second, QStringLiteral("客户查询"), 17, 9, false);
        menu->add_item(-1, QStringLiteral("合同管理"), 3, 3, false);
    }

    // Writes directly to the database and leaves no recorded call, which
    // ADeadConnectionSavesNothing relies on when it expects none at all.
    void save_state(const QString& state) {
        database.execute(
            QStringLiteral("insert into gxsz (`员工编号`, `界面树型框`) values ('E001', '%1')").arg(state));
    }

    QString stored_state() const {
        return database.single(QStringLiteral("select `界面树型框` from gxsz where `员工编号`='E001'"));
    }

    // Goes by index, so the values come in the order of the tree and not by size: 1, 102, 2 when
    // all three folders are open.
    QList<int> expanded_values() const {
        QList<int> values;
        for (int i = 0; i < tree()->item_count(); ++i)
            if (tree()->item_expanded(i)) values << tree()->item_value(i);
        return values;
    }
};

struct RestoreCase {
    const char* state;
    int root;
    QStringList loads;    // tree-loading calls after the connection and tree handle
    QList<int> expanded;  // values of the expanded items
};

class RestoreTest : public ModuleTreeTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreTest, LoadsTheSavedRootAndExpandsTheSavedItems) {
    fill_tree();
    save_state(QString::fromUtf8(GetParam().state));
    // No state in the list names 42, so the root shows whether loading wrote it or left it alone.
    shell::session().menu_root_id = 42;
    shell::load_module_tree();
    EXPECT_EQ(tree_loads(), GetParam().loads);
    EXPECT_EQ(shell::session().menu_root_id, GetParam().root);
    EXPECT_EQ(expanded_values(), GetParam().expanded);
    // A guard left up would swallow the next selection, as ASelectionDuringAnExpansionIsNoOpening
    // shows.
    EXPECT_FALSE(shell::tree_guards().expanding);
}

// For "[0][1.102]" the first call loads root 0 at the top level (-1), then value 1 is found at
// index 0 and value 102 at index 2, each asking for its children with -2. In "[7][3.9]" value 3 is
// the last item, index 6, so the search for 9, at index 5, finds nothing.
INSTANTIATE_TEST_SUITE_P(States, RestoreTest,
                         ::testing::Values(
                             // Item 1 at index 0, then 102 at index 2 among its children.
                             RestoreCase{"[0][1.102]", 0, {"-1, 0, 1", "0, -2, 1", "2, -2, 1"}, {1, 102}},
                             // An id whose item no longer exists is skipped; the next one is still expanded.
                             RestoreCase{"[7][404.2]", 7, {"-1, 7, 1", "4, -2, 1"}, {2}},
                             RestoreCase{"[7][3.9]", 7, {"-1, 7, 1", "6, -2, 1"}, {3}},
                             // Each search goes on from the item that matched last: an item before it is not found.
                             RestoreCase{"[0][2.1]", 0, {"-1, 0, 1", "4, -2, 1"}, {2}},
                             RestoreCase{"[0][]", 0, {"-1, 0, 1"}, {}},
                             RestoreCase{"[x][1]", 0, {"-1, 0, 1", "0, -2, 1"}, {1}},
                             // No bracketed group: nothing is loaded and the root stays as it was.
                             RestoreCase{"abc", 42, {}, {}}, RestoreCase{"", 0, {"-1, 0, 1"}, {}}));

TEST_F(ModuleTreeTest, WithoutASettingsRowTheWholeMenuIsLoaded) {
    shell::session().menu_root_id = 5;
    shell::load_module_tree();
    EXPECT_EQ(tree_loads(), QStringList{"-1, 0, 1"});
    EXPECT_EQ(shell::session().menu_root_id, 0);
    const std::vector<fakes::Call> reads = fakes::calls_of(QStringLiteral("外部接口_单项查询"));
    ASSERT_EQ(reads.size(), 1u);
    // The statement picks the employee's row and the argument after it names the column to return.
    EXPECT_EQ(reads[0].arguments.at(1), shell::db::statements::gxsz_quoted_by_employee(QStringLiteral("E001")));
    EXPECT_EQ(reads[0].arguments.at(2), QStringLiteral("界面树型框"));
}

TEST_F(ModuleTreeTest, AUserExpansionAsksThePluginForTheChildren) {
    fill_tree();
    // Expands the item on the widget itself, without load_module_tree, so the call for its
    // children comes from the connected handler. The same trace code is expected twice for this
    // one expansion.
    tree()->expandItem(tree()->item_at(4));
    EXPECT_EQ(tree_loads(), QStringList{"4, -2, 1"});
    EXPECT_FALSE(shell::tree_guards().expanding);
    EXPECT_EQ(traces(), (QStringList{"001_001_2001_012", "001_001_2001_012"}));
    tree()->collapseItem(tree()->item_at(4));
    EXPECT_EQ(traces().last(), QStringLiteral("001_001_2001_010"));
    // Collapsing leaves a trace but asks for nothing: the count stays at the one call of the
    // expansion.
    EXPECT_EQ(tree_loads().size(), 1);
}

TEST_F(ModuleTreeTest, TheRightButtonOffersTheShortcutOnlyForEntries) {
    fill_tree();
    QMenu* menu = shortcut_menu();
    const auto action = [menu](const char* name) {
        return menu->findChild<QAction*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    };
    tree()->select_index(2);  // a folder
    // The selected item decides, not the point: both clicks go to (10, 10), and only the second,
    // with an entry selected, opens the menu.
    shell::on_tree_right_click(QPoint(10, 10));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(traces().last(), QStringLiteral("001_001_2001_017"));

    // Selecting an entry also runs the opening handler, but sys_menu has no row 101 here, so
    // nothing is opened.
    tree()->select_index(1);
    shell::on_tree_right_click(QPoint(10, 10));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(action("创建快捷方式")->isVisible());
    for (const char* hidden : {"复制", "粘贴", "删除", "分隔线1"}) EXPECT_FALSE(action(hidden)->isVisible()) << hidden;
    menu->hide();
}

// The plug-in's answer is a number as text. -1 and 0 each have their own message and leave the
// assistant alone; 1 and 7 both count as success, so success is not tied to 1.
struct ShortcutCase {
    const char* answer;
    const char* message;  // "" = none
    bool notifies_assistant;
};

class CreateShortcutTest : public ModuleTreeTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(CreateShortcutTest, HandsTheEntryToThePluginAndReportsTheOutcome) {
    fill_tree();
    tree()->select_index(3);
    fakes::set_answer(QStringLiteral("外部接口_精灵_创建快捷方式"), QString::fromUtf8(GetParam().answer));
    shell::create_shortcut_from_tree();
    const std::vector<fakes::Call> creates = fakes::calls_of(QStringLiteral("外部接口_精灵_创建快捷方式"));
    ASSERT_EQ(creates.size(), 1u);
    const int32_t shortcuts = platform::window_handle(shell::units().超级列表框_快捷方式);
    // Index 3 supplies the name, picture 16 and value 1021; the index itself is not passed on.
    EXPECT_EQ(creates[0].arguments,
              (QStringList{QString::number(shell::session().connection_handle), QString::number(shortcuts),
                           QStringLiteral("出租登记"), "16", "1021", "E001"}));
    const std::vector<fakes::Call> messages = fakes::calls_of(QStringLiteral("外部接口_信息框"));
    const QString message = QString::fromUtf8(GetParam().message);
    if (message.isEmpty()) {
        EXPECT_TRUE(messages.empty());
    } else {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].arguments.at(1), message);
    }
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_通知刷新快捷方式")).size(),
              GetParam().notifies_assistant ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, CreateShortcutTest,
                         ::testing::Values(ShortcutCase{"-1", "001_001_00007", false},
                                           ShortcutCase{"0", "001_001_00008", false}, ShortcutCase{"1", "", true},
                                           ShortcutCase{"7", "", true}));

TEST_F(ModuleTreeTest, TheShortcutMenuItemCreatesTheShortcut) {
    fill_tree();
    tree()->select_index(1);
    // An action can be triggered without its menu on the screen. The arguments are checked in
    // CreateShortcutTest, so the count is enough here.
    shortcut_menu()->findChild<QAction*>(QStringLiteral("创建快捷方式"))->trigger();
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_精灵_创建快捷方式")).size(), 1u);
}

TEST_F(ModuleTreeTest, ShowWholeMenuReloadsOnlyWhenASubTreeIsShown) {
    tabs()->select_page(2);
    // Root 0 already stands for the whole menu, so only the tab changes; root 5 below forces a
    // reload.
    shell::session().menu_root_id = 0;
    shell::show_whole_menu();
    EXPECT_EQ(tabs()->selected_page(), 0);
    EXPECT_TRUE(tree_loads().isEmpty());

    shell::session().menu_root_id = 5;
    shell::show_whole_menu();
    EXPECT_EQ(tree_loads(), QStringList{"-1, 0, 1"});
    EXPECT_EQ(shell::session().menu_root_id, 0);
}

TEST_F(ModuleTreeTest, ShowWholeMenuDoesNothingWithoutTheTreePlugin) {
    // With no plug-in to be found in this directory, the root must stay 5, since the tree still
    // shows that part.
    shell::session().run_directory = QStringLiteral("/nonexistent/");
    shell::session().menu_root_id = 5;
    shell::show_whole_menu();
    EXPECT_EQ(shell::session().menu_root_id, 5);
    EXPECT_TRUE(tree_loads().isEmpty());
}

TEST_F(ModuleTreeTest, SavingInsertsTheFirstStateAndUpdatesItLater) {
    fill_tree();
    shell::session().menu_root_id = 7;
    shell::save_tree_state();
    EXPECT_EQ(stored_state(), QStringLiteral("[7][]"));
    EXPECT_TRUE(fakes::call_lines().last().startsWith(QStringLiteral("外部接口_执行语句(")));
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_执行语句")).back().arguments.at(1),
              QStringLiteral("insert into `gxsz` (`界面树型框`,`员工编号`) values ('[7][]','E001')"));

    tree()->set_expanded(0, true);
    tree()->set_expanded(2, true);
    tree()->set_expanded(4, true);
    shell::session().menu_root_id = 0;
    shell::save_tree_state();
    // Values are saved in tree order, 102 before 2. Restoring depends on it, because each search
    // goes on from the last match.
    EXPECT_EQ(stored_state(), QStringLiteral("[0][1.102.2]"));
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_执行语句")).back().arguments.at(1),
              QStringLiteral("update `gxsz` set `界面树型框`='[0][1.102.2]' where `员工编号`='E001'"));
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from gxsz")), QStringLiteral("1"));
}

TEST_F(ModuleTreeTest, ADeadConnectionSavesNothing) {
    save_state(QStringLiteral("[3][]"));
    // Root 9 would turn the row into "[9][]". With handle 0 not even a read is attempted.
    shell::session().connection_handle = 0;
    shell::session().menu_root_id = 9;
    shell::save_tree_state();
    EXPECT_EQ(stored_state(), QStringLiteral("[3][]"));
    EXPECT_TRUE(fakes::calls().empty());
}

}  // namespace
