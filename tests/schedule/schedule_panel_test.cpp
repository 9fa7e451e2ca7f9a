// The schedule panel: the month calendar and what choosing or opening a day does.
#include <gtest/gtest.h>

#include <memory>

#include "app/global_state.h"
#include "app/main_window.h"
#include "app/main_window_design.h"
#include "db/db_fixture.h"
#include "fake_recorder.h"
#include "platform/units/grid.h"
#include "platform/units/list_view.h"
#include "platform/units/timer.h"
#include "platform/window/window_registry.h"
#include "schedule/month_layout.h"
#include "schedule/schedule_grid.h"

namespace {

TEST(MonthLayout, DaysFallIntoWeekRowsFromSunday) {
    const struct {
        QDate month;
        int days;
        shell::DayCell first, last;
    } cases[] = {
        // 31 days starting on a Saturday: one day in row 1, the 31st in row 6, column 1.
        {QDate(2026, 8, 1), 31, {1, 1, 6}, {31, 6, 1}},
        // Starting on a Sunday: seven days in row 1, day 8 in row 2, column 0.
        {QDate(2026, 2, 1), 28, {1, 1, 0}, {28, 4, 6}},
        {QDate(2100, 2, 1), 28, {1, 1, 1}, {28, 5, 0}},
        {QDate(2000, 2, 1), 29, {1, 1, 2}, {29, 5, 2}},
        {QDate(2024, 2, 1), 29, {1, 1, 4}, {29, 5, 4}},
    };
    for (const auto& c : cases) {
        const std::vector<shell::DayCell> cells = shell::month_cells(c.month);
        ASSERT_EQ(int(cells.size()), c.days) << qPrintable(c.month.toString());
        EXPECT_EQ(cells.front().row, c.first.row);
        EXPECT_EQ(cells.front().column, c.first.column) << qPrintable(c.month.toString());
        EXPECT_EQ(cells.back().row, c.last.row) << qPrintable(c.month.toString());
        EXPECT_EQ(cells.back().column, c.last.column) << qPrintable(c.month.toString());
    }
    const std::vector<shell::DayCell> sunday_start = shell::month_cells(QDate(2026, 2, 15));
    EXPECT_EQ(sunday_start.at(7).row, 2);
    EXPECT_EQ(sunday_start.at(7).column, 0);
}

class SchedulePanel : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        database.load_demo();
        shell::user_record = QStringList{QStringLiteral("1001"), QStringLiteral("token")};
        shell::refresh_interval = 60000;
        window.reset(shell::build_main_window());
        shell::set_main_window(window.get());
        calendar = shell::unit<platform::Grid>(QStringLiteral("高级表格_日期"));
        list = shell::unit<platform::ListView>(QStringLiteral("超级列表框_日程"));
        fakes::set_answer(QStringLiteral("外部接口_取服务器时间"), QStringLiteral("2026-12-13 09:30:00"));
        shell::prepare_schedule_grid_titles();
        shell::fill_schedule_grid();
        fakes::reset();
        fakes::set_answer(QStringLiteral("外部接口_取服务器时间"), QStringLiteral("2026-12-13 09:30:00"));
    }
    void TearDown() override { shell::set_main_window(nullptr); }

    std::unique_ptr<platform::Window> window;
    platform::Grid* calendar = nullptr;
    platform::ListView* list = nullptr;
};

TEST_F(SchedulePanel, TheMonthOfTheServersDateWithTodayCurrent) {
    EXPECT_EQ(calendar->cell_text(0, 0), QStringLiteral("日"));
    EXPECT_EQ(calendar->cell_text(0, 6), QStringLiteral("六"));
    // December 2026 starts on a Tuesday.
    EXPECT_EQ(calendar->cell_text(1, 2), QStringLiteral("1"));
    EXPECT_EQ(calendar->cell_text(1, 1), QString());
    EXPECT_EQ(calendar->cell_text(5, 4), QStringLiteral("31"));
    EXPECT_EQ(calendar->currentRow(), 3);
    EXPECT_EQ(calendar->currentColumn(), 0);
    EXPECT_EQ(calendar->cell_text(3, 0), QStringLiteral("13"));
}

TEST_F(SchedulePanel, ChoosingADayLoadsItsEntriesAndAHeaderEmptiesTheList) {
    calendar->select_cell(3, 1);  // the 14th
    shell::on_day_chosen();
    const auto loads = fakes::calls_of(QStringLiteral("外部接口_刷新超表"));
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads.front().arguments.at(1), QString::number(platform::window_handle(list)));

    list->add_item(QStringLiteral("旧"), 0, 1);
    calendar->select_cell(0, 3);
    shell::on_day_chosen();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_刷新超表")).size(), 1u);
}

TEST_F(SchedulePanel, OpeningADayHandsItsDateToTheReminderPlugIn) {
    auto* timer = shell::unit<platform::Timer>(QStringLiteral("时钟_主界面刷新时间"));
    calendar->select_cell(2, 3);  // the 9th
    shell::open_day();
    const auto shown = fakes::calls_of(QStringLiteral("外部接口_最新日程提醒"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().arguments, QStringList({QString::number(shell::connection_handle), QStringLiteral("1070"),
                                                    QStringLiteral("1001"), QStringLiteral("2026年12月9日")}));
    EXPECT_EQ(timer->interval(), 60000);

    // A header or empty cell names no day: the plug-in is not asked.
    calendar->select_cell(1, 0);
    shell::open_day();
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_最新日程提醒")).size(), 1u);
    EXPECT_EQ(timer->interval(), 60000);
}

}  // namespace
