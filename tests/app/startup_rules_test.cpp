// The rules of the start-up that need no running program: texts, the login answer, the window's
// first appearance and the progress bar's length.
#include <gtest/gtest.h>

#include "app/login_answer.h"
#include "app/minimum_versions.h"
#include "app/personal_window_settings.h"
#include "desktop/date_label.h"
#include "desktop/progress_window.h"
#include "plugins/startup_support.h"

namespace {

TEST(MinimumVersions, EightCrLfSeparatedLinesWithoutATrailingBreak) {
    const QString text = shell::minimum_plugin_versions();
    EXPECT_TRUE(text.startsWith(QStringLiteral("dll_基本接口.dll,2.0.00.06.1127,至少\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\ndll_关于.dll,2.0.00.06.1127,至少")));
    EXPECT_EQ(text.split(QStringLiteral("\r\n")).size(), 8);
    // Eight parts mean seven CR LF pairs. Seven line feeds in total then prove that none stands
    // without its carriage return.
    EXPECT_EQ(text.count(QLatin1Char('\n')), 7);
}

TEST(LoginAnswer, ClassifiesEveryShapeOfAnswer) {
    using shell::LoginOutcome;
    // A first field of -1 decides before the fields are counted: "-1" alone is cancelled, while
    // "1001" alone has too few. Only the first two fields must be filled, so the empty third one
    // in the last accepted case does no harm.
    const struct {
        QString answer;
        LoginOutcome outcome;
    } cases[] = {
        {QStringLiteral("-1"), LoginOutcome::cancelled},
        {QStringLiteral("-1｜x｜y"), LoginOutcome::cancelled},
        {QString(), LoginOutcome::too_few_fields},
        {QStringLiteral("1001"), LoginOutcome::too_few_fields},
        {QStringLiteral("｜x"), LoginOutcome::empty_field},
        {QStringLiteral("1001｜"), LoginOutcome::empty_field},
        {QStringLiteral("1001｜token"), LoginOutcome::accepted},
        {QStringLiteral("1001｜token｜｜extra"), LoginOutcome::accepted},
        // The ASCII bar does not separate fields.
        {QStringLiteral("1001|token"), LoginOutcome::too_few_fields},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::classify_login(shell::split_login_answer(c.answer)), c.outcome) << qPrintable(c.answer);
    // Empty fields are kept, so two bars give three fields; otherwise an empty field could not be
    // told from a missing one.
    EXPECT_EQ(shell::split_login_answer(QStringLiteral("｜｜")).size(), 3);
}

TEST(PersonalWindowSettings, LoginModeDecidesVisibilityAndState) {
    using platform::WindowState;
    // The second setting matters only in the minimised mode, where 是 hides the window altogether
    // and an empty value counts as 否. An empty mode means maximised.
    const struct {
        QString mode, minimise;
        bool visible;
        WindowState state;
    } cases[] = {
        {QString(), QString(), true, WindowState::maximised},
        {QStringLiteral("主窗口最大化"), QStringLiteral("是"), true, WindowState::maximised},
        {QStringLiteral("主窗口最小化"), QStringLiteral("是"), false, WindowState::normal},
        {QStringLiteral("主窗口最小化"), QStringLiteral("否"), true, WindowState::minimised},
        {QStringLiteral("主窗口最小化"), QString(), true, WindowState::minimised},
        {QStringLiteral("普通"), QString(), true, WindowState::normal},
    };
    for (const auto& c : cases) {
        const shell::WindowAppearance appearance = shell::window_appearance(c.mode, c.minimise);
        EXPECT_EQ(appearance.visible, c.visible) << qPrintable(c.mode + c.minimise);
        // The state in the row of the hidden window is only a filler and is not compared.
        if (c.visible) {
            EXPECT_EQ(appearance.state, c.state) << qPrintable(c.mode + c.minimise);
        }
    }
    // Only an explicit 否 shows the column at the start; an empty setting hides it.
    EXPECT_TRUE(shell::menu_column_starts_hidden(QString()));
    EXPECT_TRUE(shell::menu_column_starts_hidden(QStringLiteral("是")));
    EXPECT_FALSE(shell::menu_column_starts_hidden(QStringLiteral("否")));
}

TEST(ProgressWindow, MaximumCountsTheVisiblePanelsOfTheList) {
    // The length starts at 8, and two of these three entries count, giving 10. A text without bars
    // is a single entry, giving 9, and the empty pieces between bars add nothing.
    EXPECT_EQ(shell::progress_maximum(QStringLiteral("|3|[5]|-1|")), 10);
    EXPECT_EQ(shell::progress_maximum(QStringLiteral("{wrong}")), 9);
    EXPECT_EQ(shell::progress_maximum(QString()), 8);
    EXPECT_EQ(shell::progress_maximum(QStringLiteral("||||")), 8);
}

TEST(DateLabel, WeekdayCharacterWithThreeBlanksOnEachSide) {
    // Sunday and Saturday are both covered because Qt numbers the days from Monday as 1 to Sunday
    // as 7, so a table starting with Sunday would be off.
    EXPECT_EQ(shell::date_label_text(QDate(2026, 12, 13), QDate(2026, 12, 13)),
              QStringLiteral("2026年12月13日   星期日   "));
    // Month and day are written without leading zeros.
    EXPECT_EQ(shell::date_label_text(QDate(2006, 3, 7), QDate(2006, 3, 7)), QStringLiteral("2006年3月7日   星期二   "));
    EXPECT_EQ(shell::date_label_text(QDate(2026, 12, 19), QDate(2026, 12, 19)),
              QStringLiteral("2026年12月19日   星期六   "));
}

TEST(ServerTime, OnlyTheServersFormatParses) {
    // The expected value is in local time, so a result read as UTC would differ wherever the zone
    // has an offset.
    EXPECT_EQ(shell::parse_server_time(QStringLiteral("2026-12-13 08:05:09")),
              QDateTime(QDate(2026, 12, 13), QTime(8, 5, 9)));
    // Text that does not parse gives an invalid QDateTime, which callers have to test for with
    // isValid().
    EXPECT_FALSE(shell::parse_server_time(QStringLiteral("{wrong}")).isValid());
    EXPECT_FALSE(shell::parse_server_time(QString()).isValid());
}

}  // namespace
