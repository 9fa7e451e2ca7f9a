// The schedule panel: the month calendar and what choosing or opening a day does.
#include <gtest/gtest.h>

#include <memory>

#include "app/main_window.h"
#include "db/db_fixture.h"
#include "fake_recorder.h"
#include "platform/units/grid.h"
#include "platform/units/image_button.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/timer.h"
#include "platform/window/window_registry.h"
#include "schedule/month_layout.h"
#include "schedule/schedule_grid.h"
#include "schedule/schedule_handlers.h"
#include "session/main_window_design.h"
#include "session/session.h"

namespace {

TEST(MonthLayout, DaysFallIntoWeekRowsFromSunday) {
    const struct {
        QDate month;
        int days;
        shell::DayCell first, last;
        int week_rows;
        const char* caption;
    } cases[] = {
        // 31 days starting on a Saturday: one day in row 1, the 31st in row 6, column 1.
        {QDate(2026, 8, 1), 31, {1, 1, 6}, {31, 6, 1}, 6, "2026年8月"},
        // Starting on a Sunday: seven days in row 1, day 8 in row 2, column 0; 28 days fill four rows.
        {QDate(2026, 2, 1), 28, {1, 1, 0}, {28, 4, 6}, 4, "2026年2月"},
        {QDate(2100, 2, 1), 28, {1, 1, 1}, {28, 5, 0}, 5, "2100年2月"},
        {QDate(2000, 2, 1), 29, {1, 1, 2}, {29, 5, 2}, 5, "2000年2月"},
        {QDate(2024, 2, 1), 29, {1, 1, 4}, {29, 5, 4}, 5, "2024年2月"},
        {QDate(2026, 12, 13), 31, {1, 1, 2}, {31, 5, 4}, 5, "2026年12月"},
    };
    for (const auto& c : cases) {
        const std::vector<shell::DayCell> cells = shell::month_cells(c.month);
        ASSERT_EQ(int(cells.size()), c.days) << qPrintable(c.month.toString());
        EXPECT_EQ(cells.front().row, c.first.row);
        EXPECT_EQ(cells.front().column, c.first.column) << qPrintable(c.month.toString());
        EXPECT_EQ(cells.back().row, c.last.row) << qPrintable(c.month.toString());
        EXPECT_EQ(cells.back().column, c.last.column) << qPrintable(c.month.toString());
        EXPECT_EQ(shell::week_rows(c.month), c.week_rows) << qPrintable(c.month.toString());
        EXPECT_EQ(shell::month_caption_text(c.month), QString::fromUtf8(c.caption));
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
        shell::session().user_record = QStringList{QStringLiteral("1001"), QStringLiteral("token")};
        shell::session().refresh_interval = 60000;
        window.reset(shell::build_main_window());
        shell::set_main_window(window.get());
        calendar = shell::units().高级表格_日期;
        caption = shell::units().month_caption;
        list = shell::units().超级列表框_日程;
        fakes::set_answer(QStringLiteral("外部接口_取服务器时间"), QStringLiteral("2026-12-13 09:30:00"));
        shell::prepare_schedule_grid_titles();
        shell::fill_schedule_grid();
        fakes::reset();
        fakes::set_answer(QStringLiteral("外部接口_取服务器时间"), QStringLiteral("2026-12-13 09:30:00"));
    }
    void TearDown() override { shell::set_main_window(nullptr); }

    std::unique_ptr<platform::Window> window;
    platform::Grid* calendar = nullptr;
    platform::PictureLabel* caption = nullptr;
    platform::ListView* list = nullptr;
};

TEST_F(SchedulePanel, TheMonthOfTheServersDateWithTodayCurrent) {
    EXPECT_EQ(calendar->cell_text(0, 0), QStringLiteral("日"));
    EXPECT_EQ(calendar->cell_text(0, 6), QStringLiteral("六"));
    // December 2026 starts on a Tuesday and fills five week rows; the sixth is hidden.
    EXPECT_EQ(calendar->cell_text(1, 2), QStringLiteral("1"));
    EXPECT_EQ(calendar->cell_text(1, 1), QString());
    EXPECT_EQ(calendar->cell_text(5, 4), QStringLiteral("31"));
    EXPECT_FALSE(calendar->isRowHidden(5));
    EXPECT_TRUE(calendar->isRowHidden(6));
    EXPECT_EQ(calendar->currentRow(), 3);
    EXPECT_EQ(calendar->currentColumn(), 0);
    EXPECT_EQ(calendar->cell_text(3, 0), QStringLiteral("13"));
    EXPECT_EQ(calendar->item(3, 0)->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(caption->caption(), QStringLiteral("2026年12月"));
}

// Whether the day's cell is marked as a day with entries.
bool marked(const platform::Grid* calendar, int row, int column) {
    const QTableWidgetItem* cell = calendar->item(row, column);
    return cell != nullptr && cell->font().bold() && cell->background().style() != Qt::NoBrush;
}

TEST_F(SchedulePanel, OtherMonthsAreShownWithTheirMarksAndTheirDaysAreLoadedAndOpened) {
    shell::connect_schedule_handlers();
    database.execute(QStringLiteral("delete from zg_rc"));
    for (const char* row : {"'1001','2026年12月3日'", "'1001','2026年12月13日'", "'1002','2026年12月4日'",
                            "'1001','2026年11月30日'", "'1001','2027年1月1日'"})
        database.execute(QStringLiteral("insert into zg_rc (`职工编号`,`日志日期`) values (%1)").arg(row));
    shell::fill_schedule_grid();
    // December: the 3rd (row 1, column 4) and today, the 13th, are marked; the 4th is another's.
    EXPECT_TRUE(marked(calendar, 1, 4));
    EXPECT_TRUE(marked(calendar, 3, 0));
    EXPECT_FALSE(marked(calendar, 1, 5));
    EXPECT_EQ(calendar->item(3, 0)->foreground().color(), QColor(255, 0, 0));

    // November 2026 starts on a Sunday: 30 days in five rows, the 30th in row 5, column 1. No day is
    // current and the list is emptied; the cells of December are gone and today's colour with them.
    list->add_item(QStringLiteral("十二月的条目"), 0, 1);
    fakes::reset();
    fakes::set_answer(QStringLiteral("外部接口_取服务器时间"), QStringLiteral("2026-12-13 09:30:00"));
    auto* previous = shell::units().previous_month;
    auto* next = shell::units().next_month;
    emit previous->clicked(previous);
    EXPECT_EQ(caption->caption(), QStringLiteral("2026年11月"));
    EXPECT_EQ(calendar->cell_text(1, 0), QStringLiteral("1"));
    EXPECT_EQ(calendar->cell_text(5, 1), QStringLiteral("30"));
    EXPECT_EQ(calendar->cell_text(5, 2), QString());
    EXPECT_TRUE(calendar->isRowHidden(6));
    EXPECT_EQ(calendar->currentRow(), -1);
    EXPECT_TRUE(marked(calendar, 5, 1));
    EXPECT_FALSE(marked(calendar, 1, 4));
    EXPECT_EQ(calendar->cell_text(3, 0), QStringLiteral("15"));  // where today stood in December
    EXPECT_NE(calendar->item(3, 0)->foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("外部接口_刷新超表")).empty());
    EXPECT_EQ(list->count(), 0);

    // Choosing the 30th loads and opens the 30th of November.
    calendar->select_cell(5, 1);
    const auto loads = fakes::calls_of(QStringLiteral("外部接口_多项查询"));
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.back().arguments.at(1),
              QStringLiteral("select * from `zg_rc` where `职工编号`='1001' and `日志日期`='2026年11月30日'"));
    ASSERT_EQ(fakes::calls_of(QStringLiteral("外部接口_刷新超表")).size(), 1u);
    shell::open_day();
    const auto shown = fakes::calls_of(QStringLiteral("外部接口_最新日程提醒"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().arguments.at(3), QStringLiteral("2026年11月30日"));

    // Two months on: January 2027, from a Friday, needs all six rows (the 31st in row 6) and has its
    // mark; one back: December with today current again.
    emit next->clicked(next);
    emit next->clicked(next);
    EXPECT_EQ(caption->caption(), QStringLiteral("2027年1月"));
    EXPECT_FALSE(calendar->isRowHidden(6));
    EXPECT_EQ(calendar->cell_text(6, 0), QStringLiteral("31"));
    EXPECT_TRUE(marked(calendar, 1, 5));
    emit previous->clicked(previous);
    EXPECT_EQ(caption->caption(), QStringLiteral("2026年12月"));
    EXPECT_EQ(calendar->currentRow(), 3);
    EXPECT_EQ(calendar->currentColumn(), 0);
    EXPECT_EQ(calendar->item(3, 0)->foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(marked(calendar, 1, 4));
    // Each time today's month is shown (on the way to January and back) the list shows today's entries.
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_刷新超表")).size(), 3u);
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_多项查询")).back().arguments.at(1),
              QStringLiteral("select * from `zg_rc` where `职工编号`='1001' and `日志日期`='2026年12月13日'"));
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
    auto* timer = shell::units().时钟_主界面刷新时间;
    calendar->select_cell(2, 3);  // the 9th
    shell::open_day();
    const auto shown = fakes::calls_of(QStringLiteral("外部接口_最新日程提醒"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().arguments,
              QStringList({QString::number(shell::session().connection_handle), QStringLiteral("1070"),
                           QStringLiteral("1001"), QStringLiteral("2026年12月9日")}));
    EXPECT_EQ(timer->interval(), 60000);

    // A header or empty cell names no day: the plug-in is not asked.
    calendar->select_cell(1, 0);
    shell::open_day();
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_最新日程提醒")).size(), 1u);
    EXPECT_EQ(timer->interval(), 60000);
}

}  // namespace
