// The main window as designed: every unit where the design puts it, the timers stopped, the popup menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <memory>

#include "platform/units/status_bar.h"
#include "platform/units/tab_control.h"
#include "platform/units/timer.h"
#include "platform/units/window.h"
#include "session/main_window_design.h"
#include "session/main_window_units.h"

namespace {

// Walks the design table against a window that was built but never shown. A design names its
// parent in one of three ways: empty for the window itself, a plain unit name, or a tab control's
// name with a page number after a slash.
TEST(MainWindowDesign, EveryUnitLiesInItsParentAtItsDesignPlace) {
    const std::unique_ptr<platform::Window> window(shell::build_main_window());
    EXPECT_EQ(window->objectName(), QStringLiteral("主窗口"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvanta"));
    EXPECT_EQ(window->size(), QSize(928, 725));
    EXPECT_FALSE(window->isVisible());
    for (const shell::UnitDesign& design : shell::main_window_units()) {
        const QList<QWidget*> found = window->findChildren<QWidget*>(design.name);
        // findChildren searches the whole tree, so a size of 1 also proves the name unique. The
        // assertion has to stop the test here, since first() must not run on an empty list.
        ASSERT_EQ(found.size(), 1) << qPrintable(design.name);
        QWidget* unit = found.first();
        const qsizetype slash = design.parent.indexOf(QLatin1Char('/'));
        if (design.parent.isEmpty()) {
            EXPECT_EQ(unit->parentWidget(), window.get()) << qPrintable(design.name);
        } else if (slash < 0) {
            EXPECT_EQ(unit->parentWidget()->objectName(), design.parent) << qPrintable(design.name);
        } else {
            auto* tabs = window->findChild<platform::TabControl*>(design.parent.left(slash));
            ASSERT_NE(tabs, nullptr);
            // Page numbers in the design start at 1, widget indexes at 0. For a parent written
            // 选择夹1/2 the slash is at 4, mid(5) gives "2", and the unit must lie in widget(1).
            EXPECT_EQ(unit->parentWidget(), tabs->widget(design.parent.mid(slash + 1).toInt() - 1))
                << qPrintable(design.name);
        }
        // The status bar docks itself to the bottom edge; every other unit keeps its design geometry.
        if (design.name != QStringLiteral("状态条1")) {
            EXPECT_EQ(unit->geometry(), design.geometry) << qPrintable(design.name);
        }
        // isHidden() reads the unit's own flag. isVisible() would be false for every unit here,
        // because the window itself is not shown.
        EXPECT_EQ(!unit->isHidden(), design.visible) << qPrintable(design.name);
    }
}

TEST(MainWindowDesign, TabPagesStatusPartsTimersAndTheShortcutMenu) {
    const std::unique_ptr<platform::Window> window(shell::build_main_window());
    auto* tabs = window->findChild<platform::TabControl*>(QStringLiteral("选择夹1"));
    ASSERT_NE(tabs, nullptr);
    // Stops the test before page index 2, the third page, is read from a control with fewer pages.
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->page_caption(2), QStringLiteral("时长"));

    auto* status = window->findChild<platform::StatusBar*>(QStringLiteral("状态条1"));
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status->part_count(), 5);
    EXPECT_EQ(status->part_text(0), QStringLiteral("在线人数"));
    EXPECT_EQ(status->part_width(0), 90);
    EXPECT_EQ(status->part_text(4), QStringLiteral("操作人"));

    for (const char* name : {"时钟_主界面刷新时间", "时钟1", "时钟_虚线框"}) {
        auto* timer = window->findChild<platform::Timer*>(QString::fromUtf8(name));
        ASSERT_NE(timer, nullptr) << name;
        EXPECT_FALSE(timer->running()) << name;
        EXPECT_EQ(timer->interval(), 0) << name;
    }

    auto* menu = window->findChild<QMenu*>(QStringLiteral("快捷"));
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    // A separator is written as "-", so its place among the entries is compared along with the
    // texts.
    for (QAction* action : menu->actions()) entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(entries, shell::shortcut_menu_entries());
    // This lookup goes by object name, which the comparison of texts above does not cover.
    EXPECT_NE(menu->findChild<QAction*>(QStringLiteral("删除")), nullptr);
}

// Binding finds every unit of the design by its name, names the ones a window lacks, and forgets them
// all when the window goes away.
TEST(MainWindowUnits, BindingNamesTheUnitsAWindowLacks) {
    auto window = std::unique_ptr<platform::Window>(shell::build_main_window());
    EXPECT_TRUE(shell::bind_main_window(window.get()).isEmpty());
    EXPECT_EQ(shell::units().选择夹1->objectName(), QStringLiteral("选择夹1"));
    EXPECT_EQ(shell::units().时钟_主界面刷新时间->objectName(), QStringLiteral("时钟_主界面刷新时间"));
    ASSERT_NE(shell::units().快捷, nullptr);

    // Deleting a child takes it out of its parent, so the second binding cannot find it. It must
    // report the name and leave null in the field, not the address from the first binding, while
    // the other units stay bound.
    delete window->findChild<QWidget*>(QStringLiteral("超级按钮_关于"));
    EXPECT_EQ(shell::bind_main_window(window.get()), QStringList{QStringLiteral("超级按钮_关于")});
    EXPECT_EQ(shell::units().超级按钮_关于, nullptr);
    EXPECT_NE(shell::units().超级按钮_退出, nullptr);

    // No unbinding call is made: destroying the window alone has to clear the window pointer and
    // the unit fields, or later readers would follow dangling pointers.
    window.reset();
    EXPECT_EQ(shell::main_window(), nullptr);
    EXPECT_EQ(shell::units().超级按钮_退出, nullptr);
    EXPECT_EQ(shell::units().快捷, nullptr);
}

}  // namespace
