// The shortcuts panel over the fakes: opening a shortcut, the popup menu, deleting with the question,
// and the two view buttons.
#include <gtest/gtest.h>

#include <QAction>

#include "desktop/shortcuts.h"
#include "desktop_fixture.h"
#include "platform/units/canvas.h"

namespace {

// Opens, deletes and redisplays shortcuts by emitting the list's, menu's and view buttons'
// signals, then reads the calls recorded by the fakes. The fixture sets up three rows that take
// different paths: row 0 leads to an internal function through "@@1007", row 1 to a plain file
// path, and row 2 to id 999, for which it adds no menu entry. Opening starts from a cleared
// record, so what is found afterwards belongs to the double click.
class ShortcutsTest : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        database.execute(QStringLiteral(
            "insert into sys_menu (id, `名称`, `编号`, `工作路径`) values "
            "(107, '带看记录', '107', '@@1007'), (109, '文档', '109', '/nonexistent/orvanta/说明.txt')"));
        // The last argument is the sys_menu id that opening looks up, so it has to match a row
        // inserted above; 999 deliberately matches none of them.
        shortcuts()->add_item(QStringLiteral("带看记录"), 0, 107);
        shortcuts()->add_item(QStringLiteral("文档"), 0, 109);
        shortcuts()->add_item(QStringLiteral("已删除"), 0, 999);
        refresh_timer()->set_interval(60000);
    }

    // Selects first and clears the record afterwards, so that anything the selection itself calls
    // is left out.
    void open_row(int row) {
        shortcuts()->select_row(row);
        fakes::reset();
        emit shortcuts()->double_clicked(shortcuts(), row);
    }

    // The name must be the object name of an action in the menu: findChild gives null for any
    // other, and the tests use the result directly.
    QAction* action(const char* name) const { return shortcut_menu()->findChild<QAction*>(QString::fromUtf8(name)); }

    // Recognises a refresh by the trace that the refresh button writes, not by the panels being
    // filled.
    static bool refreshed() { return traces().contains(QStringLiteral("001_001_2001_056")); }
};

TEST_F(ShortcutsTest, AnInternalFunctionRunsInsideTheBracketAndTheDesktopRefreshes) {
    open_row(0);
    const auto drives = fakes::calls_of(QStringLiteral("外部接口_精灵_事件驱动"));
    ASSERT_EQ(drives.size(), 1u);
    // Every "@" is removed before the number is read.
    EXPECT_EQ(drives[0].arguments, (QStringList{QString::number(shell::session().connection_handle), "1007", "E001"}));
    // "@@1007" has become the number 1007, which is also kept in the session as the selected item.
    EXPECT_EQ(shell::session().selected_item_id, 1007);
    EXPECT_EQ(refresh_timer()->interval(), 60000);  // restarted after the bracket
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_多项查询"))[0].arguments.at(1),
              QStringLiteral("select * from sys_menu where `id`=107"));
    EXPECT_TRUE(refreshed());
}

TEST_F(ShortcutsTest, AShortcutWhoseEntryIsGoneOpensNothing) {
    open_row(2);
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("外部接口_精灵_事件驱动")).empty());
    EXPECT_TRUE(refreshed());
    // The second way to open nothing: row 0 has an entry, but the query itself answers "0". The
    // record is not cleared in between, so the last check covers both attempts.
    fakes::set_answer(QStringLiteral("外部接口_多项查询"), QStringLiteral("0"));
    shortcuts()->select_row(0);
    emit shortcuts()->double_clicked(shortcuts(), 0);
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("外部接口_精灵_事件驱动")).empty());
}

// The path holds no "@", so the event plug-in stays out of it, while the refresh follows as it
// does for an internal function.
TEST_F(ShortcutsTest, ADocumentPathIsNotRunAsAnInternalFunctionAndTheDesktopRefreshes) {
    open_row(1);
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("外部接口_精灵_事件驱动")).empty());
    EXPECT_TRUE(refreshed());
}

TEST_F(ShortcutsTest, ThePopupMenuShowsDeleteInsteadOfTheTreeEntries) {
    // Row -1 clears the selection, and without a selected shortcut the menu must not open.
    shortcuts()->select_row(-1);
    shell::show_shortcut_menu(shortcuts(), QPoint(10, 10));
    EXPECT_FALSE(shortcut_menu()->isVisible());

    // Hidden beforehand so that the check below proves that opening the menu makes it visible, and
    // does not merely find it so.
    action("删除")->setVisible(false);
    shortcuts()->select_row(0);
    emit shortcuts()->right_clicked(shortcuts(), 0, QPoint(10, 10));
    EXPECT_TRUE(shortcut_menu()->isVisible());
    EXPECT_TRUE(action("删除")->isVisible());
    for (const char* hidden : {"复制", "粘贴", "创建快捷方式", "分隔线1"})
        EXPECT_FALSE(action(hidden)->isVisible()) << hidden;
    for (const char* kept : {"刷新", "属性", "分隔线2", "分隔线3"}) EXPECT_TRUE(action(kept)->isVisible()) << kept;
    shortcut_menu()->hide();
}

// One path through the delete command: the two answers given by the fakes, then what has to
// follow. Of the question's answers, "5" goes ahead and "7" declines; of the plug-in's, "1" is
// success and "0" failure.
struct DeleteCase {
    const char* question_answer;
    const char* plugin_answer;
    bool deleted;
    bool notified;
    bool failure_shown;
};

class DeleteShortcutTest : public ShortcutsTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteShortcutTest, AsksThenDeletesAndNotifiesOrReports) {
    shortcuts()->select_row(2);
    fakes::reset();
    // The fake gives this same answer to each message box, so the failure message receives it too.
    fakes::set_answer(QStringLiteral("外部接口_信息框"), QString::fromUtf8(GetParam().question_answer));
    fakes::set_answer(QStringLiteral("外部接口_精灵_删除快捷方式"), QString::fromUtf8(GetParam().plugin_answer));
    action("删除")->trigger();
    const auto messages = fakes::calls_of(QStringLiteral("外部接口_信息框"));
    // Only guards the access to messages[0]; the exact number is checked further down, where a
    // failed deletion needs two.
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0].arguments.at(1), QStringLiteral("001_001_00009"));
    const auto deletions = fakes::calls_of(QStringLiteral("外部接口_精灵_删除快捷方式"));
    ASSERT_EQ(deletions.size(), GetParam().deleted ? 1u : 0u);
    if (GetParam().deleted) {
        // The plug-in is given the row, "2", and not the shortcut's id, 999.
        EXPECT_EQ(deletions[0].arguments,
                  (QStringList{QString::number(shell::session().connection_handle),
                               QString::number(platform::window_handle(shortcuts())), "2", "E001"}));
    }
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_通知刷新快捷方式")).size(), GetParam().notified ? 1u : 0u);
    EXPECT_EQ(messages.size(), GetParam().failure_shown ? 2u : 1u);
    if (GetParam().failure_shown) {
        EXPECT_EQ(messages[1].arguments.at(1), QStringLiteral("001_001_00011"));
    }
}

// The third case traced: "5" confirms, the plug-in is called once and answers "0", so no
// notification goes out and a second message reports the failure.
INSTANTIATE_TEST_SUITE_P(Answers, DeleteShortcutTest,
                         ::testing::Values(DeleteCase{"7", "1", false, false, false},  // declined
                                           DeleteCase{"5", "1", true, true, false},
                                           DeleteCase{"5", "0", true, false, true}));

TEST_F(ShortcutsTest, TheViewButtonsSwitchOnceAndReloadThroughThePlugin) {
    auto* small = shell::units().画板_快捷方式_小图标;
    auto* large = shell::units().画板_快捷方式_大图标;
    fakes::reset();
    // A right click must change nothing, so the view is still the large one.
    emit small->mouse_released(small, Qt::RightButton, QPoint());
    EXPECT_EQ(shortcuts()->view(), platform::ListView::View::large_icons);
    emit small->mouse_released(small, Qt::LeftButton, QPoint());
    EXPECT_EQ(shortcuts()->view(), platform::ListView::View::small_icons);
    // The list is emptied before the plug-in reloads it; the fake adds no rows, so it stays at 0.
    EXPECT_EQ(shortcuts()->count(), 0);
    emit small->mouse_released(small, Qt::LeftButton, QPoint());  // pressed twice: nothing more
    const QString read = QStringLiteral("外部接口_精灵_读入快捷方式");
    ASSERT_EQ(fakes::calls_of(read).size(), 1u);
    EXPECT_EQ(fakes::calls_of(read)[0].arguments,
              (QStringList{QString::number(shell::session().connection_handle),
                           QString::number(platform::window_handle(shortcuts())), "E001"}));
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_界面色_取树型框小图片图片组")).size(), 1u);

    emit large->mouse_released(large, Qt::LeftButton, QPoint());
    EXPECT_EQ(shortcuts()->view(), platform::ListView::View::large_icons);
    EXPECT_EQ(fakes::calls_of(read).size(), 2u);
    EXPECT_EQ(traces().count(QStringLiteral("001_001_2001_074")), 4);  // one per press, one more for large
}

}  // namespace
