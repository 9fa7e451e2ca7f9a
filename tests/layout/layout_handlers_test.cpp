// The arrangement and the window handlers on a real main window with module panels copied from the
// template units.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "layout/layout_window.h"
#include "layout/main_window_events.h"
#include "layout/main_window_layout.h"
#include "layout/tray_icon.h"
#include "platform/units/bar.h"
#include "platform/units/canvas.h"
#include "platform/units/image_button.h"
#include "platform/units/splitter.h"
#include "platform/units/status_bar.h"
#include "platform/units/tab_control.h"

namespace {

// Fixes the splitter so that the expected positions can be worked out: its right edge is at 214 +
// 8 = 222 and the panel area runs from y 120 for 400 pixels.
class PanelArea : public LayoutWindow {
protected:
    void SetUp() override {
        LayoutWindow::SetUp();
        named<platform::Splitter>("分隔条1")->setGeometry(214, 120, 8, 400);
    }
};

TEST_F(PanelArea, FiveVisiblePanelsFillTwoColumnsAndTheRightColumn) {
    std::vector<std::shared_ptr<shell::ModulePanel>> panels;
    for (const char* number : {"301", "302", "303"}) panels.push_back(add_module_panel(QString::fromUtf8(number)));
    const auto hidden = add_module_panel(QStringLiteral("304"), false);
    // Taken before arranging, to prove later that a hidden panel is not moved.
    const QRect hidden_before = hidden->shape_box()->geometry();
    for (const char* number : {"305", "306"}) panels.push_back(add_module_panel(QString::fromUtf8(number)));

    shell::arrange_panel_area();

    ASSERT_EQ(shell::session().panel_windows.size(), 5);
    // The hidden 304 takes no place in panel_windows, so 305 follows 303 at index 3.
    EXPECT_EQ(shell::session().panel_windows[3]->number(), QStringLiteral("305"));
    auto* content = named<platform::Canvas>("画板_外形框_显示画板");
    // The right column: (928 - 13 - 222) x 0.45 = 311 wide; the date panel at its foot, the fifth panel
    // above it, 5 pixels apart.
    auto* date_panel = named<QWidget>("外形框_日期");
    // 610 + 311 = 921, which leaves 7 pixels to the window's right edge at 928.
    EXPECT_EQ(date_panel->x(), 610);
    EXPECT_EQ(date_panel->width(), 311);
    // QRect::bottom() is y + height - 1, so the foot of the area at 120 + 400 gives 519.
    EXPECT_EQ(date_panel->geometry().bottom(), 519);
    // Two rows of 200 and 195 with a gap of 5 fill the 400 pixels; the columns are 184 and 179
    // wide, also 5 apart. The fifth height depends on the date panel, so it is calculated.
    const std::vector<QRect> expected{QRect(0, 0, 184, 200), QRect(189, 0, 179, 200), QRect(0, 205, 184, 195),
                                      QRect(189, 205, 179, 195), QRect(610, 120, 311, date_panel->y() - 5 - 120)};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(panels[k]->shape_box()->geometry(), expected[k]);
        // The first four panels live in the scrolling content, with coordinates relative to it.
        // The fifth belongs to the window itself, so scrolling does not move it.
        EXPECT_EQ(panels[k]->shape_box()->parentWidget(), k == 4 ? static_cast<QWidget*>(window) : content);
    }
    EXPECT_EQ(hidden->shape_box()->geometry(), hidden_before);
    EXPECT_EQ(content->height(), 400);
    EXPECT_FALSE(named<platform::Bar>("多功能条_外形框")->isEnabled());
    // The button's left edge is 74 pixels inside the right end of the column: 921 - 74 = 847.
    EXPECT_EQ(named<QWidget>("超级按钮_退出")->x(), 610 + 311 - 74);
    // Inside the date panel: the month caption between its buttons, the grid as wide as the schedule
    // list, and the list, three lines of its font high at least, 5 pixels above the panel's bottom.
    auto* schedule = named<QWidget>("超级列表框_日程");
    const QRect grid = named<QWidget>("高级表格_日期")->geometry();
    EXPECT_EQ(named<QWidget>("previous_month")->geometry(), QRect(5, 27, 22, 22));
    // The caption takes what the two buttons leave of the grid's width: 301 - 22 - 22 = 257.
    EXPECT_EQ(named<QWidget>("month_caption")->geometry(), QRect(27, 27, 257, 22));
    EXPECT_EQ(named<QWidget>("next_month")->geometry(), QRect(284, 27, 22, 22));
    EXPECT_EQ(grid, QRect(5, 51, 301, 187));
    // grid.bottom() is 51 + 187 - 1 = 237, so the list starts at 243, 5 clear pixels below the
    // grid. Its height, the panel's less 248, leaves 5 pixels at the foot.
    EXPECT_EQ(schedule->geometry(), QRect(5, grid.bottom() + 6, 301, date_panel->height() - grid.bottom() - 11));
    EXPECT_GE(schedule->height(), 3 * schedule->fontMetrics().height());
    // Each panel's interior: title labels along the top, its title on the middle one.
    EXPECT_EQ(panels[0]->title_label(2)->pos(), QPoint(184 - 17, 0));
    EXPECT_EQ(panels[0]->title_label(1)->caption(), QStringLiteral("最新301："));
    EXPECT_EQ(named<platform::PictureLabel>("标签_快捷方式_中")->caption(), QStringLiteral("快捷方式"));
    EXPECT_EQ(named<platform::PictureLabel>("标签_日期_中")->caption(), QStringLiteral("最新日程提醒"));
    EXPECT_EQ(traces_of("001_001_2002_020"), 2);
    EXPECT_EQ(traces_of("001_001_2002_021"), 2);
}

TEST_F(PanelArea, OverflowingPanelsEnableTheScrollBarWhichMovesTheContent) {
    // A shorter area than in SetUp, 300 instead of 400, so that seven panels do not fit.
    named<platform::Splitter>("分隔条1")->setGeometry(214, 120, 8, 300);
    for (int i = 0; i < 7; ++i) add_module_panel(QString::number(301 + i));
    shell::arrange_panel_area();
    auto* bar = named<platform::Bar>("多功能条_外形框");
    auto* content = named<platform::Canvas>("画板_外形框_显示画板");
    ASSERT_TRUE(bar->isEnabled());
    // The range is the part that does not fit: 388 of content less 300 visible gives 88.
    EXPECT_EQ(bar->maximum(), 88);
    EXPECT_EQ(content->height(), 388);

    // Also leaves the bar away from 0, so that the reset checked further down is a real change.
    bar->set_value(40);
    EXPECT_EQ(content->y(), -40);

    // Down to two panels the content fits again: back to the top, the bar at 0 and disabled.
    for (int i = 2; i < 7; ++i) shell::session().panel_slots[i]->set_visible(0);
    shell::arrange_panel_area();
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(content->y(), 0);
}

// Adds a hidden panel instead of none, so the test covers a filled slot list without anything to
// show.
TEST_F(PanelArea, NoVisiblePanelHidesTheScrollBarAndEmptiesTheContent) {
    add_module_panel(QStringLiteral("301"), false);
    shell::arrange_panel_area();
    EXPECT_TRUE(named<platform::Bar>("多功能条_外形框")->isHidden());
    EXPECT_EQ(named<platform::Canvas>("画板_外形框_显示画板")->height(), 0);
}

TEST_F(LayoutWindow, HidingTheMenuColumnShrinksItAndShowingItRestoresTheSplitter) {
    shell::arrange_main_window();
    auto* splitter = named<platform::Splitter>("分隔条1");
    auto* frame = named<QWidget>("菜单外形框");
    ASSERT_EQ(splitter->x(), 214);

    // Calls the button's handler directly with the button as sender, so no shown window or mouse
    // event is needed.
    named<platform::ImageButton>("超级按钮2")->clicked(named<platform::ImageButton>("超级按钮2"));
    EXPECT_TRUE(shell::session().menu_hidden);
    // The old position has to be saved before the splitter moves to 8, or showing the column could
    // not restore it.
    EXPECT_EQ(shell::session().saved_splitter_left, 214);
    EXPECT_EQ(frame->width(), 5);
    EXPECT_EQ(splitter->x(), 8);
    EXPECT_EQ(named<QWidget>("画板_外形框_底画板")->x(), 16);
    EXPECT_EQ(traces_of("001_001_2001_024"), 2);

    shell::toggle_menu_column();
    EXPECT_FALSE(shell::session().menu_hidden);
    EXPECT_EQ(splitter->x(), 214);
    // The frame ends 8 pixels before the splitter, 214 - 8 = 206, and the tab control is 12
    // narrower than the frame, 194.
    EXPECT_EQ(frame->width(), 206);
    EXPECT_EQ(named<QWidget>("选择夹1")->width(), 194);
}

TEST_F(LayoutWindow, ArrangementFollowsTheWindowSize) {
    window->resize(1100, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The grip sits flush in the bottom right corner: its left top is (1086, 784) and it is 14 by
    // 16.
    EXPECT_EQ(named<QWidget>("画板_状态条")->geometry(), QRect(1100 - 14, 800 - 16, 14, 16));
    EXPECT_EQ(named<QWidget>("菜单外形框")->height(), 800 - 120 - 20 - 3);
    EXPECT_EQ(named<QWidget>("画板_菜单画板")->width(), 1100);
    // QRect::right() is x + width - 1; adding 1 gives the true edge, 8 pixels short of the
    // window's.
    EXPECT_EQ(named<QWidget>("透明标签_时间")->geometry().right() + 1, 1100 - 8);
    // The banner spans the window and keeps its picture's ends.
    EXPECT_EQ(named<QWidget>("标签_顶边")->geometry(), QRect(0, 0, 1100, 92));
    EXPECT_EQ(named<platform::PictureLabel>("标签_顶边")->fill(), platform::PictureLabel::Fill::centre_stretch);
    // A lower bound, because the number of size events during resize and show is not fixed.
    EXPECT_GE(traces_of("001_001_2001_008"), 3);
}

// to is the left edge the drag aims at, and expected_left is where the splitter has to stop.
struct SplitterDrag {
    int to;
    int expected_left;
};

class SplitterDrags : public LayoutWindow, public ::testing::WithParamInterface<SplitterDrag> {};

TEST_P(SplitterDrags, TheSplitterStopsBetween214AndHalfTheWindow) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Set beforehand so that the check below proves that a drag marks the column as shown again.
    shell::session().menu_hidden = true;
    auto* splitter = named<platform::Splitter>("分隔条1");
    // Positions in the window; each event is sent to the splitter, which follows the pointer.
    const QPoint press = splitter->pos() + QPoint(4, 50);
    // The splitter starts at 214, so aiming at 300 moves the pointer by 86 pixels.
    const QPoint drop = press + QPoint(GetParam().to - 214, 0);
    QTest::mousePress(splitter, Qt::LeftButton, {}, splitter->mapFrom(window, press));
    QTest::mouseMove(splitter, splitter->mapFrom(window, drop));
    // Mapped afresh, because the splitter has moved since the press and its local coordinates
    // moved with it.
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, splitter->mapFrom(window, drop));
    EXPECT_EQ(splitter->x(), GetParam().expected_left);
    EXPECT_FALSE(shell::session().menu_hidden);
    EXPECT_EQ(named<QWidget>("菜单外形框")->width(), GetParam().expected_left - 8);
    EXPECT_EQ(traces_of("001_001_2001_016"), 2);
}

// One case per range: 100 is raised to 214, 300 is kept, and 700 is cut to half the window, 928 /
// 2 = 464.
INSTANTIATE_TEST_SUITE_P(Drops, SplitterDrags,
                         ::testing::Values(SplitterDrag{100, 214}, SplitterDrag{300, 300}, SplitterDrag{700, 464}));

class Minimising : public LayoutWindow {
protected:
    void SetUp() override {
        LayoutWindow::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Showing the window may record calls of its own. Clearing them last lets the tests count
        // only what minimising causes.
        fakes::reset();
    }

    void minimise_with(const QString& answer) {
        // The answer must be in place before the state changes, because the handler queries the
        // setting during that change.
        fakes::set_answer(QStringLiteral("外部接口_单项查询"), answer);
        window->set_window_state(platform::WindowState::minimised);
    }
};

TEST_F(Minimising, ReadsTheEmployeesSettingAndMinimisesUnlessItIsYes) {
    minimise_with(QStringLiteral("否"));
    const auto queries = fakes::calls_of(QStringLiteral("外部接口_单项查询"));
    ASSERT_EQ(queries.size(), 1u);
    // mid(1) leaves out the connection handle and compares only the statement and the column.
    EXPECT_EQ(queries[0].arguments.mid(1), (QStringList{QStringLiteral("select * from gxsz where `员工编号`='E001'"),
                                                        QStringLiteral("主窗口最小化")}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->window_state(), platform::WindowState::minimised);
    EXPECT_EQ(traces_of("001_001_2001_061"), 2);
}

TEST_F(Minimising, YesHidesTheWindowAndTheTrayIconBringsItBackInItsSavedState) {
    // Hiding is only allowed with a tray icon, so the test installs one first; the next but one
    // test covers the case without.
    shell::install_tray_icon_anyway();
    window->set_window_state(platform::WindowState::maximised);
    // Minimising must not overwrite this value, since it is the state the window returns to.
    ASSERT_EQ(shell::session().saved_window_state, int(platform::WindowState::maximised));
    minimise_with(QStringLiteral("是"));
    EXPECT_FALSE(window->isVisible());

    shell::bring_main_window_to_front();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->window_state(), platform::WindowState::maximised);
    EXPECT_EQ(traces_of("001_001_2001_062"), 1);
}

TEST_F(Minimising, YesWithoutATrayMinimisesSoTheWindowCanComeBack) {
    ASSERT_FALSE(shell::tray_icon_shown());
    minimise_with(QStringLiteral("是"));
    // Hiding here would leave the user no icon to bring the window back with.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->window_state(), platform::WindowState::minimised);
}

TEST_F(Minimising, AnUnreadableSettingChangesNothingNotEvenTheGrip) {
    auto* grip = named<QWidget>("画板_状态条");
    // Hidden beforehand, so that a handler which shows the grip in spite of the failed query would
    // be noticed.
    grip->hide();
    minimise_with(QStringLiteral("{wrong}"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(grip->isHidden());
    // Still the initial 0: the failed read ends the handling before a state is saved.
    EXPECT_EQ(shell::session().saved_window_state, 0);
}

TEST_F(LayoutWindow, MaximisingHidesTheGripAndRestoringShowsIt) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* grip = named<QWidget>("画板_状态条");
    window->set_window_state(platform::WindowState::maximised);
    EXPECT_TRUE(grip->isHidden());
    EXPECT_EQ(shell::session().saved_window_state, int(platform::WindowState::maximised));
    window->set_window_state(platform::WindowState::normal);
    EXPECT_FALSE(grip->isHidden());
    EXPECT_EQ(shell::session().saved_window_state, int(platform::WindowState::normal));
}

// The test screen is 1920 × 1200 (tests/support/test_main.cpp).
TEST_F(LayoutWindow, AWindowLargerThanTheScreenOrPastItsEdgeComesBackOntoIt) {
    const QRect screen = window->screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1920, 1200));
    // Reaches past both edges of the screen: 1500 + 928 = 2428 against 1920, and 900 + 725 = 1625
    // against 1200.
    window->setGeometry(1500, 900, 928, 725);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Polls for up to two seconds, as the correction need not be finished when the window is first
    // exposed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(window->frameGeometry()); }, 2000));
    // A window that fits is only moved, not resized.
    EXPECT_EQ(window->size(), QSize(928, 725));

    window->set_window_state(platform::WindowState::maximised);
    window->setGeometry(-50, -50, 2500, 1600);  // the geometry a restore brings back
    window->set_window_state(platform::WindowState::normal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(window->frameGeometry()); }, 2000));
    EXPECT_LE(window->width(), 1920);
}

TEST_F(LayoutWindow, StatusBarFirstPartIsALinkToTheOnlineList) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* bar = named<platform::StatusBar>("状态条1");
    // x 40 lies in the first part of the bar and x 120 beyond it.
    QTest::mouseMove(bar, QPoint(40, 10));
    EXPECT_EQ(bar->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(bar, QPoint(120, 10));
    EXPECT_EQ(bar->cursor().shape(), Qt::ArrowCursor);

    // The click outside the link comes first, while page 0 is still selected; after the other
    // click it could not show that nothing changed.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(120, 10));
    EXPECT_EQ(named<platform::TabControl>("选择夹1")->selected_page(), 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(named<platform::TabControl>("选择夹1")->selected_page(), 1);
    EXPECT_EQ(traces_of("001_001_2001_049"), 3);
}

}  // namespace
