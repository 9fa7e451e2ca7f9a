/*
 * Drives the assistant window as the Shell and a user would: the fixture opens it for employee
 * 1001, and the tests then act on it through notifications, menu actions and double-clicks. Two
 * labels carry the traffic in opposite directions. Numbers sent to `label` reach the window, while
 * what the window reports to the Shell arrives at `shell_label` and is collected in
 * `shell_notifications`. A test that needs more shortcuts inserts the rows first and then asks for
 * a reload. Closing is done with notification 19, followed by a flush of deferred deletions so
 * that the window is really gone before anything else looks at it.
 */
#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>
#include <vector>

#include "dialog_script.h"
#include "platform/units/double_click.h"
#include "platform/units/list_view.h"
#include "platform/window/window_events.h"
#include "platform/window/window_registry.h"
#include "sprite_test_support.h"

using namespace sprite_tests;

namespace {

class AssistantWindow : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        // Connected before the start, so that anything sent while the window opens is recorded
        // too; tests that expect no notifications at all cover the opening as well.
        connect_shell_label();
        ASSERT_EQ(start("1001"), 1);
        window = window_function<NoArguments>("子程序_精灵_取窗口句柄")();
        label = window_function<NoArguments>("子程序_精灵_取回调标签句柄")();
        ASSERT_GT(window, 0);
        ASSERT_GT(label, 0);
    }
    void TearDown() override {
        // A test may already have closed the window, and a failed SetUp can leave the handle at 0,
        // so the closing notification goes only to a label that still exists.
        if (IsWindow(label)) SendMessageA(label, ORVANTA_WM_NOTIFY, 19, 0);
        // No event loop runs here to carry out deferred deletions. Flushing them for all receivers
        // destroys the window before the base fixture takes down what it set up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SpriteTest::TearDown();
    }

    // Also used to start a second time while the window is open. The temporary from gbk() lives
    // until the call has returned, so the pointer from constData() stays valid throughout.
    int32_t start(const QString& employee) {
        return window_function<StartAssistant>("外部接口_精灵")(0, shell_label_handle, connection,
                                                                gbk(employee).constData(), "1034", "1007", "1004");
    }
    // Keeps each message as its two numbers in order of arrival, so a pause followed by a resume
    // reads {3, 0}, {4, 0}.
    void connect_shell_label() {
        QObject::connect(platform::window_events(shell_label_handle), &platform::WindowEvents::notified,
                         [this](int first, int second) { shell_notifications.emplace_back(first, second); });
    }
    // Looked up from the handle on every call, so that a closed window gives null instead of a
    // stale pointer.
    platform::ListView* shortcut_list() const {
        QWidget* assistant = platform::widget(window);
        return assistant != nullptr ? assistant->findChild<platform::ListView*>() : nullptr;
    }
    // -1 means that there is no list at all, which keeps a closed window apart from an empty list
    // (0).
    int listed() const { return shortcut_list() != nullptr ? shortcut_list()->count() : -1; }
    // The row belongs to 1001, the employee the fixture opens the window for. The caption goes
    // into the statement as it is, so it must contain no quote and no % placeholder.
    void add_shortcut(int menu_id, int sort_order, const QString& caption = QStringLiteral("x")) const {
        database.execute(QStringLiteral("insert into shortcuts (employee, menu_id, caption, sort_order) "
                                        "values ('1001', %1, '%2', %3)")
                             .arg(menu_id)
                             .arg(caption)
                             .arg(sort_order));
    }
    // A user's double-click on the row of the list.
    void double_click_row(int row) const {
        // visualRect answers in viewport coordinates, which is why the click goes to the viewport
        // and not to the view. A row that does not exist gives an invalid rectangle and fails
        // here; the assertion leaves only this helper, and the calling test goes on.
        QAbstractItemView* view = shortcut_list()->current_view();
        const QRect item = view->visualRect(view->model()->index(row, 0));
        ASSERT_TRUE(item.isValid());
        double_click(view->viewport(), item.center());
    }
    // A missing menu and a missing entry end the same way: the failure is recorded with the text
    // looked for, and null is returned.
    QAction* command(const QString& text) const {
        auto* menu = platform::widget(window)->findChild<QMenu*>(QStringLiteral("菜单_精灵"));
        for (QAction* action : menu != nullptr ? menu->actions() : QList<QAction*>())
            if (action->text() == text) return action;
        ADD_FAILURE() << "no command " << qPrintable(text);
        return nullptr;
    }

    QLabel shell_label;
    // Initialised from `shell_label`, so it must stay declared after it.
    int32_t shell_label_handle = platform::window_handle(&shell_label);
    std::vector<std::pair<int, int>> shell_notifications;
    int32_t window = 0;
    int32_t label = 0;
};

}  // namespace

TEST_F(AssistantWindow, OpensOnceAsAToolWindowWithTheEmployeesShortcuts) {
    QWidget* assistant = platform::widget(window);
    ASSERT_NE(assistant, nullptr);
    EXPECT_TRUE(assistant->isVisible());
    EXPECT_EQ(assistant->windowTitle(), "精灵");
    // Title and close button only; above the main window as its tool window, not above every window.
    const Qt::WindowFlags flags = assistant->windowFlags();
    // The mask removes the hint bits and leaves the window type. Equality is needed because types
    // share bits: testFlag(Qt::Tool) would also hold for Qt::SplashScreen.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    for (const Qt::WindowType wanted : {Qt::CustomizeWindowHint, Qt::WindowTitleHint, Qt::WindowCloseButtonHint})
        EXPECT_TRUE(flags.testFlag(wanted)) << wanted;
    for (const Qt::WindowType unwanted :
         {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowStaysOnTopHint})
        EXPECT_FALSE(flags.testFlag(unwanted)) << unwanted;
    // The window must not take the keyboard focus from the main window when it appears.
    EXPECT_TRUE(assistant->testAttribute(Qt::WA_ShowWithoutActivating));
    // The test data holds four shortcuts for 1001. An item's value is its menu id, and the first
    // row being 101 is what the work path test relies on when it double-clicks row 0.
    EXPECT_EQ(listed(), 4);
    EXPECT_EQ(shortcut_list()->item_value(0), 101);

    // A second start reports success but keeps the existing window and label, so both handles stay
    // the same.
    EXPECT_EQ(start("1001"), 1);
    EXPECT_EQ(window_function<NoArguments>("子程序_精灵_取窗口句柄")(), window);
    EXPECT_EQ(window_function<NoArguments>("子程序_精灵_取回调标签句柄")(), label);
}

TEST_F(AssistantWindow, NotificationFiveAndTheShellsCallReloadNineteenCloses) {
    add_shortcut(103, 5);
    SendMessageA(label, ORVANTA_WM_NOTIFY, 5, 21);
    EXPECT_EQ(listed(), 5);
    SendMessageA(label, ORVANTA_WM_NOTIFY, 6, 0);  // not one of the window's notifications
    EXPECT_TRUE(IsWindow(window));

    add_shortcut(104, 6);
    // The reload function answers 1 while the window is open and 0 once it has been closed.
    EXPECT_EQ(window_function<NoArguments>("外部接口_通知刷新快捷方式")(), 1);
    EXPECT_EQ(listed(), 6);

    SendMessageA(label, ORVANTA_WM_NOTIFY, 19, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(window_function<NoArguments>("子程序_精灵_取窗口句柄")(), 0);
    EXPECT_EQ(window_function<NoArguments>("子程序_精灵_取回调标签句柄")(), 0);
    EXPECT_EQ(window_function<NoArguments>("外部接口_通知刷新快捷方式")(), 0);
    // Opening, reloading and closing on request are not reported back to the Shell.
    EXPECT_TRUE(shell_notifications.empty());
}

TEST_F(AssistantWindow, ContextMenuCommandsTheShellThroughItsCallbackLabel) {
    QWidget* assistant = platform::widget(window);
    auto* menu = assistant->findChild<QMenu*>(QStringLiteral("菜单_精灵"));
    ASSERT_NE(menu, nullptr);
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, QPoint(10, 10), assistant->mapToGlobal(QPoint(10, 10)));
    // The call must return with the menu still showing, so the window has to open it without
    // blocking; a menu run with exec() would hold the test here.
    QCoreApplication::sendEvent(assistant, &right_click);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();

    // The order matters: 恢复刷新 is enabled only after 暂停刷新 has been triggered, and a disabled action
    // does not fire. 退出 and 注销 merely notify the Shell, so the menu is still there for the entries
    // after them.
    const std::vector<std::pair<QString, int>> commands = {
        {"退出", 1}, {"注销", 2}, {"暂停刷新", 3}, {"恢复刷新", 4}, {"刷新快捷方式", 5}};
    for (const auto& [text, number] : commands) {
        QAction* found = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == text) found = action;
        ASSERT_NE(found, nullptr) << qPrintable(text);
        shell_notifications.clear();
        found->trigger();
        EXPECT_EQ(shell_notifications, (std::vector<std::pair<int, int>>{{number, 0}})) << qPrintable(text);
    }
}

TEST_F(AssistantWindow, FitsItsShortcutsAndScrollsBeyondTwelve) {
    QWidget* assistant = platform::widget(window);
    QAbstractItemView* view = shortcut_list()->current_view();
    // Lets pending layout work finish, since the sizes measured below depend on it.
    QCoreApplication::processEvents();
    const int row_height = view->sizeHintForRow(0);
    // Every caption whole and every row shown, with less than a row to spare.
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(view->sizeHintForColumn(0), view->viewport()->width());
    EXPECT_LT(view->viewport()->height() - 4 * row_height, row_height);
    // The width follows the widest caption but may stay at 120 for short ones, with under 20
    // pixels added: a caption of 80 allows less than 140, one of 200 less than 220.
    EXPECT_LT(assistant->width(), std::max(view->sizeHintForColumn(0), 120) + 20);

    const int height_for_four = assistant->height();
    add_shortcut(103, 5, QStringLiteral("一个很长的快捷方式标题文字"));
    // Twenty more rows, which with the four from the test data and the long caption make 25. The
    // menu id doubles as the sort order.
    for (int menu = 130; menu < 150; ++menu) add_shortcut(menu, menu);
    SendMessageA(label, ORVANTA_WM_NOTIFY, 5, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(listed(), 25);
    EXPECT_LE(view->sizeHintForColumn(0), view->viewport()->width());  // the long caption whole
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    // Integer division drops a partly visible row: with rows of 20 pixels, a viewport of 255 still
    // counts as 12.
    EXPECT_EQ(view->viewport()->height() / row_height, 12);
    EXPECT_GT(assistant->height(), height_for_four);
}

TEST_F(AssistantWindow, OnlyTheRefreshCommandThatChangesSomethingIsOffered) {
    QAction* pause = command("暂停刷新");
    QAction* resume = command("恢复刷新");
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(resume, nullptr);
    EXPECT_TRUE(pause->isEnabled());  // the Shell refreshes when it starts
    EXPECT_FALSE(resume->isEnabled());
    pause->trigger();
    EXPECT_FALSE(pause->isEnabled());
    EXPECT_TRUE(resume->isEnabled());
    resume->trigger();
    EXPECT_TRUE(pause->isEnabled());
    EXPECT_FALSE(resume->isEnabled());
    // Each trigger sends exactly one notification, and the change of the enabled states sends
    // none.
    EXPECT_EQ(shell_notifications, (std::vector<std::pair<int, int>>{{3, 0}, {4, 0}}));
}

// 密码修改 (sys_menu 233, "@1133") opens its dialog through dll_精灵.dll, as from the Shell's panel:
// the refresh stopped and the window hidden meanwhile; a refresh the employee paused stays paused.
TEST_F(AssistantWindow, DoubleClickRunsAnInternalFunctionWithTheRefreshStoppedAndTheWindowHidden) {
    // Sort order 5 places the entry after the four existing ones, so it is row 4 in the
    // double-clicks below.
    add_shortcut(233, 5, QStringLiteral("密码修改"));
    SendMessageA(label, ORVANTA_WM_NOTIFY, 5, 0);
    ASSERT_EQ(listed(), 5);
    QWidget* assistant = platform::widget(window);

    {
        // Starts as true so that the check below fails if the step never runs.
        bool shown_meanwhile = true;
        std::vector<std::pair<int, int>> notifications_meanwhile;
        DialogScript script(QStringLiteral("对话框_修改密码"), {[&](QDialog& dialog) {
                                shown_meanwhile = assistant->isVisible();
                                notifications_meanwhile = shell_notifications;
                                dialog.reject();
                            }});
        // Returns only after the dialog has closed: the script's timer runs the step inside the
        // dialog's own event loop.
        double_click_row(4);
        EXPECT_EQ(script.steps_run(), 1);
        EXPECT_FALSE(shown_meanwhile);
        EXPECT_EQ(notifications_meanwhile, (std::vector<std::pair<int, int>>{{3, 0}}));
        EXPECT_TRUE(assistant->isVisible());
        EXPECT_EQ(shell_notifications, (std::vector<std::pair<int, int>>{{3, 0}, {4, 0}}));
    }

    // With the refresh already paused and the record cleared, an empty record afterwards shows
    // that neither a stop nor a resume was sent around the dialog.
    command("暂停刷新")->trigger();
    shell_notifications.clear();
    // The first script went out of scope with its block. With its steps used up it would otherwise
    // reject this dialog itself.
    DialogScript paused(QStringLiteral("对话框_修改密码"), {[](QDialog& dialog) { dialog.reject(); }});
    double_click_row(4);
    EXPECT_EQ(paused.steps_run(), 1);
    EXPECT_TRUE(shell_notifications.empty());
}

TEST_F(AssistantWindow, DoubleClickHandsAnyOtherWorkPathToTheDesktop) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString program = directory.filePath(QStringLiteral("entry.sh"));
    // The program creates this file when it runs, which is the only sign the test has that it was
    // started.
    const QString opened = directory.filePath(QStringLiteral("opened"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(opened).toUtf8());
    // Closing writes out the contents and releases the file; a system may refuse to execute a file
    // that is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The list is not reloaded after this, so the double-click has to use the path as it now
    // stands in the database.
    database.execute(QStringLiteral("update sys_menu set `工作路径`='%1' where id=101").arg(program));

    double_click_row(0);  // 出售房源登记, sys_menu 101
    QElapsedTimer waited;
    waited.start();
    // The program starts on its own time, so the loop handles events in turns of up to 50 ms until
    // the file appears, and gives up after ten seconds.
    while (!QFile::exists(opened) && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(QFile::exists(opened));
    EXPECT_TRUE(platform::widget(window)->isVisible());
    // Unlike an internal function, an external program does not stop the refresh.
    EXPECT_TRUE(shell_notifications.empty());
}
