// Opening the selected entry of the module tree: internal functions by number, other paths through the
// desktop's open action, and the selections that open nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "db/statements.h"
#include "menu/open_entry.h"
#include "menu_fixture.h"
#include "platform/units/timer.h"

namespace {

// Selects items in the tree and checks what opens. A work path with a leading "@" must reach the
// plug-in as an event number, while other paths go to the desktop's open action. The selection
// itself starts the handlers, so the row in sys_menu, the guards and the fakes' answers have to be
// in place before select_index is called. The two guards, opening and expanding, decide whether a
// selection counts at all.
struct NumberCase {
    const char* work_path;
    int number;
};

class EventNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(EventNumberTest, RemovesEveryAtSign) {
    const QString path = QString::fromUtf8(GetParam().work_path);
    EXPECT_TRUE(shell::names_internal_function(path));
    EXPECT_EQ(shell::event_number_of(path), GetParam().number);
}

// All at signs go before the rest is read as a number, so "@1@2" becomes 12. "@" and "@x" leave no
// number and give 0, yet still name an internal function.
INSTANTIATE_TEST_SUITE_P(Paths, EventNumberTest,
                         ::testing::Values(NumberCase{"@12", 12}, NumberCase{"@@12", 12}, NumberCase{"@x", 0},
                                           NumberCase{"@", 0}, NumberCase{"@1@2", 12}));

TEST(InternalFunctionPath, OnlyALeadingAtSignNamesOne) {
    EXPECT_FALSE(shell::names_internal_function(QStringLiteral("12@")));
    EXPECT_FALSE(shell::names_internal_function(QString()));
    EXPECT_FALSE(shell::names_internal_function(QStringLiteral("/usr/bin/true")));
}

class OpenEntryTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        folder = tree()->add_item(-1, QStringLiteral("房源管理"), 1, 1, true);
        leaf = tree()->add_item(folder, QStringLiteral("出售房源登记"), 31, 101, false);
        // Clears the calls recorded while the tree was set up, so the tests count only those of
        // their own selection.
        fakes::reset();
        // Gives the timer a known running interval, against which the tests see it stopped and
        // started again.
        timer()->set_interval(shell::session().refresh_interval);
    }

    // The id has to equal the item's value, 101 for the leaf, for the entry to be found. The path
    // goes into the statement unescaped, so it must not contain a single quote.
    void add_entry(int id, const QString& work_path) {
        database.execute(
            QStringLiteral("insert into sys_menu (id, `上级`, `名称`, `工作路径`) values (%1, 1, 'x', '%2')")
                .arg(id)
                .arg(work_path));
    }

    platform::Timer* timer() const { return shell::units().时钟_主界面刷新时间; }

    // Indexes in the tree, not menu ids.
    int folder = -1;
    int leaf = -1;
};

class InternalFunctionTest : public OpenEntryTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(InternalFunctionTest, RunsTheEventNumberOfTheWorkPath) {
    add_entry(101, QString::fromUtf8(GetParam().work_path));
    tree()->select_index(leaf);

    // A selection sends -1 after the item's index, where an expansion sends -2.
    EXPECT_EQ(tree_loads(), QStringList{QStringLiteral("%1, -1, 1").arg(leaf)});
    const std::vector<fakes::Call> queries = fakes::calls_of(QStringLiteral("外部接口_多项查询"));
    ASSERT_EQ(queries.size(), 1u);
    // The query uses the leaf's value 101, not its index, and is compared to the letter, spaces
    // included.
    EXPECT_EQ(queries[0].arguments.at(1), QStringLiteral("select * from sys_menu   where `id`=101"));
    const std::vector<fakes::Call> runs = fakes::calls_of(QStringLiteral("外部接口_精灵_事件驱动"));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].arguments, (QStringList{QString::number(shell::session().connection_handle),
                                              QString::number(GetParam().number), QStringLiteral("E001")}));
    // Ends up holding the event number, not the menu id 101.
    EXPECT_EQ(shell::session().selected_item_id, GetParam().number);
    EXPECT_EQ(timer()->interval(), shell::session().refresh_interval);
    EXPECT_FALSE(shell::tree_guards().opening);
}

INSTANTIATE_TEST_SUITE_P(Paths, InternalFunctionTest,
                         ::testing::Values(NumberCase{"@12", 12}, NumberCase{"@@12", 12}, NumberCase{"@x", 0}));

// Records the refresh timer's interval when the assistant window is hidden.
class HideWatch : public QObject {
public:
    explicit HideWatch(platform::Timer* timer) : timer_(timer) {}
    // Stays -1 if the window is never hidden, which keeps that apart from 0, a stopped timer.
    int interval_when_hidden = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) interval_when_hidden = timer_->interval();
        // Returning false lets the event go on to the window, so watching does not change what
        // happens.
        return false;
    }

private:
    platform::Timer* timer_;
};

TEST_F(OpenEntryTest, TheFunctionRunsWithTheTimerStoppedAndTheAssistantHidden) {
    add_entry(101, QStringLiteral("@7"));
    QWidget assistant;
    // Only a visible window receives a hide event when it is hidden, so it has to be shown first.
    assistant.show();
    HideWatch watch(timer());
    assistant.installEventFilter(&watch);
    // Makes the shell take this test's widget for the assistant window.
    fakes::set_answer(QStringLiteral("子程序_精灵_取窗口句柄"), QString::number(platform::window_handle(&assistant)));
    tree()->select_index(leaf);

    // An interval of 0 at the moment of hiding proves that the timer is stopped first and the
    // window hidden after it.
    EXPECT_EQ(watch.interval_when_hidden, 0);
    EXPECT_TRUE(assistant.isVisible());
    EXPECT_EQ(timer()->interval(), shell::session().refresh_interval);
    const QStringList lines = fakes::call_lines();
    const auto position = [&lines](const QString& start) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(start)) return i;
        return -1;
    };
    EXPECT_LT(position(QStringLiteral("子程序_精灵_取窗口句柄(")), position(QStringLiteral("外部接口_精灵_事件驱动(")));
}

TEST_F(OpenEntryTest, AFolderOpensNothing) {
    tree()->select_index(folder);
    EXPECT_TRUE(tree_loads().isEmpty());
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("外部接口_多项查询")).empty());
    // The trace is all a folder leaves; not even its row is read.
    EXPECT_EQ(traces(), QStringList{"001_001_2001_013"});
}

TEST_F(OpenEntryTest, ASelectionWhileAnEntryIsOpenIsIgnored) {
    add_entry(101, QStringLiteral("@12"));
    shell::tree_guards().opening = true;
    tree()->select_index(leaf);
    EXPECT_TRUE(tree_loads().isEmpty());
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("外部接口_精灵_事件驱动")).empty());
    // The ignored selection must leave the guard up, because it belongs to the opening still in
    // progress.
    EXPECT_TRUE(shell::tree_guards().opening);
    shell::tree_guards().opening = false;
}

TEST_F(OpenEntryTest, ASelectionDuringAnExpansionIsNoOpening) {
    add_entry(101, QStringLiteral("@12"));
    shell::tree_guards().expanding = true;
    tree()->select_index(leaf);
    // The guard is used up by one selection, which leaves no trace either; the next selection
    // would count again.
    EXPECT_FALSE(shell::tree_guards().expanding);
    EXPECT_TRUE(fakes::calls().empty());
}

TEST_F(OpenEntryTest, AnEntryWithoutARowOpensNothing) {
    tree()->select_index(leaf);
    EXPECT_EQ(tree_loads().size(), 1);
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("外部接口_精灵_事件驱动")).empty());
    // The guard has to come down on this path too, or no later entry could be opened.
    EXPECT_FALSE(shell::tree_guards().opening);
}

TEST_F(OpenEntryTest, OtherPathsGoToTheDesktopsOpenActionAsTheyAre) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    // A program path is started: a script that leaves a mark.
    const QString mark = directory.filePath(QStringLiteral("opened"));
    const QString program = directory.filePath(QStringLiteral("entry.sh"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(mark).toUtf8());
    script.close();
    // Without the execute permission the script could not be started as a program.
    ASSERT_TRUE(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    add_entry(101, program);
    tree()->select_index(leaf);
    // The program runs in a process of its own, so its mark may appear some time after the
    // selection has returned.
    EXPECT_TRUE(QTest::qWaitFor([&mark] { return QFileInfo::exists(mark); }, 10000));
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("外部接口_精灵_事件驱动")).empty());
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("子程序_精灵_取窗口句柄")).empty());
    EXPECT_FALSE(shell::tree_guards().opening);
}

TEST_F(OpenEntryTest, AWorkPathIsNeverShellSyntax) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString planted = directory.filePath(QStringLiteral("planted"));
    const int second = tree()->add_item(folder, QStringLiteral("b"), 1, 102, false);
    // Either path would create the file "planted" if a shell read it: the first through the
    // semicolon, the second through the command substitution.
    add_entry(101, QStringLiteral("x; touch ") + planted);
    add_entry(102, QStringLiteral("$(touch ") + planted + QStringLiteral(")"));
    tree()->select_index(leaf);
    tree()->select_index(second);
    // A process would start in the background, so it gets time to leave its mark before the file
    // is looked for.
    QTest::qWait(300);
    EXPECT_FALSE(QFileInfo::exists(planted));
    // Two loads show that both selections were handled and that the first lowered the guard for
    // the second.
    EXPECT_EQ(tree_loads().size(), 2);
}

}  // namespace
