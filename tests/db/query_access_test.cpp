/*
 * Runs the Shell's schedule queries against a real test database while recording fakes stand in
 * for the plug-ins, then checks both the results and the calls that were made. Rows go in through
 * the fixture's database, the functions under test use the connection handle in the session, and
 * the fakes' log shows which queries, messages and traces came of it. That log grows until it is
 * reset, so loops over several cases call fakes::reset() before each one. Two date helpers are
 * tested at the end without any database.
 */
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QFile>
#include <QTemporaryDir>

#include "db/query_access.h"
#include "db/statements.h"
#include "db_fixture.h"

using shell::db::connection_alive;
using shell::db::load_schedule_list;
using shell::db::rewrite_to_id_list;

namespace {

// The message code is the second argument of the call, after the connection handle. The codes come
// in call order, so comparing the list also rules out extra messages.
QStringList messages_shown() {
    QStringList codes;
    for (const fakes::Call& call : fakes::calls_of(QStringLiteral("外部接口_信息框"))) codes << call.arguments.at(1);
    return codes;
}

// The location is the first argument of a trace call. The tests expect the same location twice for
// one run of a function, on success and on failure alike.
QStringList trace_locations() {
    QStringList locations;
    for (const fakes::Call& call : fakes::calls_of(QStringLiteral("外部接口_错误报告")))
        locations << call.arguments.at(0);
    return locations;
}

// A connection of its own that the server has then dropped (it does not reconnect); 0 when that failed.
int32_t connection_killed_by_the_server(const test_support::TestDatabase& database) {
    const int32_t connection = database.connect();
    // The server's own number for the connection is needed, because the local handle means nothing
    // to a kill statement.
    if (connection <= 0 || orv_mysql_execute(connection, "select connection_id() as id") != 1) return 0;
    const int32_t rows = orv_mysql_take_result(connection);
    int32_t id = 0;
    const bool read = orv_mysql_read_int(rows, "id", &id) == 1;
    // Freed before the outcome is looked at, so the result is released on both paths.
    orv_mysql_free(rows);
    if (!read) return 0;
    // The kill is sent through the database object and not over the connection that is to die. The
    // handle returned stays open on this side, and the caller has to close it.
    database.execute(QStringLiteral("kill %1").arg(id));
    return connection;
}

}  // namespace

using QueryAccess = DbFixture;

// Covers the three states of a handle: alive, 0 for none, and one that still exists here although
// the server has ended it.
TEST_F(QueryAccess, LivenessFollowsTheConnection) {
    EXPECT_TRUE(connection_alive(shell::session().connection_handle));
    EXPECT_FALSE(connection_alive(0));

    // A connection the server has dropped (and that does not reconnect) is dead; no message is shown.
    const int32_t doomed = connection_killed_by_the_server(database);
    ASSERT_GT(doomed, 0);
    EXPECT_FALSE(connection_alive(doomed));
    EXPECT_TRUE(messages_shown().isEmpty());
    orv_mysql_close(doomed);
}

TEST_F(QueryAccess, IdListRewriteNamesTheMatchingRows) {
    // Ids 4, 9 and 12 go to E001 and 15 to E002, all on the same date, so the employee alone
    // decides which rows match.
    for (int id : {4, 9, 12, 15})
        database.execute(
            QStringLiteral("insert into zg_rc (`id`,`职工编号`,`日志日期`) values (%1,'%2','2006年3月7日')")
                .arg(id)
                .arg(id == 15 ? "E002" : "E001"));
    struct Case {
        QString employee;
        QString expected;
    };
    // The ids found are joined with "or", as in 4, 9, 12. No match gives `id`=0, a statement that
    // can still be run and finds nothing, unlike the empty text returned for a failure.
    const std::vector<Case> cases = {
        {"E001", "select * from `zg_rc` where `id`=4 or `id`=9 or `id`=12"},
        {"E002", "select * from `zg_rc` where `id`=15"},
        {"E404", "select * from `zg_rc` where `id`=0"},
    };
    for (const Case& c : cases) {
        fakes::reset();
        const QString sql = shell::db::statements::zg_rc_by_employee_and_date(c.employee, "2006年3月7日");
        EXPECT_EQ(rewrite_to_id_list(shell::session().connection_handle, sql), c.expected);
        // One query has to be enough, however many rows match.
        EXPECT_EQ(fakes::calls_of("外部接口_多项查询").size(), 1u);
        EXPECT_EQ(trace_locations(), QStringList({"001_001_2001_023", "001_001_2001_023"}));
        EXPECT_TRUE(messages_shown().isEmpty());
    }
}

TEST_F(QueryAccess, IdListRewriteFailuresShowTheirMessage) {
    struct Case {
        int32_t connection;
        QString sql;
        QString message;
    };
    // Each case fails at a different point: no connection, a query the server rejects, and a
    // statement with no space after "from". MySQL accepts that last one, so it is the rewriting
    // that refuses it, with a message of its own.
    const std::vector<Case> cases = {
        {0, "select * from `zg_rc`", "001_002_00001"},
        {shell::session().connection_handle, "select * from `no_such_table` where 1", "001_035_00016"},
        {shell::session().connection_handle, "select * from`zg_rc`", "001_001_00015"},
    };
    for (const Case& c : cases) {
        fakes::reset();
        EXPECT_EQ(rewrite_to_id_list(c.connection, c.sql), QString()) << qPrintable(c.sql);
        EXPECT_EQ(messages_shown(), QStringList{c.message});
        EXPECT_EQ(trace_locations(), QStringList({"001_001_2001_023", "001_001_2001_023"}));
    }
}

TEST_F(QueryAccess, AQueryWhoseConnectionWentAwayIsQuietOnlyWhenAskedTo) {
    const int32_t doomed = connection_killed_by_the_server(database);
    ASSERT_GT(doomed, 0);
    const QString sql = shell::db::statements::zg_rc_by_employee_and_date("E001", "2006年3月7日");
    struct Case {
        int32_t connection;
        QString sql;
        shell::db::QueryFailure failure;
        QStringList messages;
    };
    // The same dead connection is used with both settings, so only the failure mode can explain
    // the different messages.
    const std::vector<Case> cases = {
        {doomed, sql, shell::db::QueryFailure::shown, {"001_035_00016"}},
        {doomed, sql, shell::db::QueryFailure::quiet_when_disconnected, {}},
        // A statement that fails on a live connection is still told.
        {shell::session().connection_handle, "select * from `no_such_table` where 1",
         shell::db::QueryFailure::quiet_when_disconnected, {"001_035_00016"}},
    };
    for (const Case& c : cases) {
        fakes::reset();
        EXPECT_EQ(rewrite_to_id_list(c.connection, c.sql, c.failure), QString());
        EXPECT_EQ(messages_shown(), c.messages) << qPrintable(c.sql);
    }
    orv_mysql_close(doomed);
}

TEST_F(QueryAccess, ScheduleListIsLoadedThroughTheListPlugin) {
    database.execute("insert into zg_rc (`id`,`职工编号`,`日志日期`) values (3,'E001','2026年12月7日')");
    // The 17th also ends in "7日". A search by part of the text would take row 5 along with row 3
    // and change the statement expected below.
    database.execute("insert into zg_rc (`id`,`职工编号`,`日志日期`) values (5,'E001','2026年12月17日')");
    fakes::set_answer("外部接口_取默认方案编号", "7");
    load_schedule_list(shell::session().connection_handle, "E001", 2026, 12, 7, 1234);

    const auto schemes = fakes::calls_of("外部接口_取默认方案编号");
    ASSERT_EQ(schemes.size(), 1u);
    EXPECT_EQ(schemes[0].arguments,
              QStringList({QString::number(shell::session().connection_handle), "001_003", "E001"}));
    const auto refreshes = fakes::calls_of("外部接口_刷新超表");
    ASSERT_EQ(refreshes.size(), 1u);
    // The scheme number 7 answered by the fake and the 1234 given by the caller both have to
    // arrive here, together with the rewritten statement for id 3.
    EXPECT_EQ(refreshes[0].arguments, QStringList({QString::number(shell::session().connection_handle), "1234", "7",
                                                   "select * from `zg_rc` where `id`=3", "1", "1", "E001"}));
    const QStringList traces = trace_locations();
    // Only the first and last traces are compared, because the rewrite called in between adds
    // traces of its own location.
    EXPECT_EQ(traces.first(), "001_001_2001_019");
    EXPECT_EQ(traces.last(), "001_001_2001_019");
}

TEST_F(QueryAccess, ScheduleListNeedsADayAndAnEmployee) {
    // Each case leaves out one value, with 0 for a number or an empty employee. All give the same
    // message, and neither a query nor a refresh follows.
    const std::vector<std::tuple<QString, int, int, int>> cases = {
        {"E001", 2026, 12, 0}, {"E001", 2026, 0, 7}, {"E001", 0, 12, 7}, {"", 2026, 12, 7}};
    for (const auto& [employee, year, month, day] : cases) {
        fakes::reset();
        load_schedule_list(shell::session().connection_handle, employee, year, month, day, 1234);
        EXPECT_EQ(messages_shown(), QStringList{"001_010_00043"});
        EXPECT_TRUE(fakes::calls_of("外部接口_多项查询").empty());
        EXPECT_TRUE(fakes::calls_of("外部接口_刷新超表").empty());
    }
}

TEST_F(QueryAccess, ScheduleListWithoutTheListPluginDoesNothing) {
    QTemporaryDir directory;
    // Only these two plug-ins are copied, so the list plug-in is missing while the others can
    // still be loaded.
    for (const char* file : {"dll_基本接口.dll", "dll_公共接口.dll"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_FAKES_DIR "/") + file, directory.filePath(file)));
    // The path has to end in "/", like the one the fixture sets. SetUp restores the fakes'
    // directory for the next test.
    shell::session().run_directory = directory.path() + "/";
    load_schedule_list(shell::session().connection_handle, "E001", 2026, 12, 7, 1234);
    EXPECT_TRUE(fakes::calls_of("外部接口_多项查询").empty());
    EXPECT_TRUE(messages_shown().isEmpty());
    EXPECT_EQ(trace_locations(), QStringList({"001_001_2001_019", "001_001_2001_019"}));
}

TEST_F(QueryAccess, DaysWithEntriesAreTheEmployeesDaysOfTheMonth) {
    // December 2026 of E001: the 3rd twice, the 24th and the 31st; the 1st of another employee, a day of
    // January 2026 and November, and texts that name no day of the month.
    for (const char* row :
         {"'E001','2026年12月24日'", "'E001','2026年12月3日'", "'E001','2026年12月3日'", "'E001','2026年12月31日'",
          "'E002','2026年12月1日'", "'E001','2026年1月2日'", "'E001','2026年11月5日'", "'E001','2026年12月05日'",
          "'E001','2026年12月32日'", "'E001','2026年12月'"})
        database.execute(QStringLiteral("insert into zg_rc (`职工编号`,`日志日期`) values (%1)").arg(row));
    // The 24th is inserted first and the 3rd twice, yet the result is sorted and names each day
    // once. "12月05日", "12月32日" and "12月" are ignored.
    EXPECT_EQ(shell::db::schedule_days_with_entries(shell::session().connection_handle, "E001", 2026, 12),
              (std::vector<int>{3, 24, 31}));
    // January must not pick up the rows of November or December, whose month numbers also begin
    // with 1.
    EXPECT_EQ(shell::db::schedule_days_with_entries(shell::session().connection_handle, "E001", 2026, 1),
              std::vector<int>{2});
    EXPECT_TRUE(shell::db::schedule_days_with_entries(shell::session().connection_handle, "E001", 2026, 2).empty());
    // A quote in the employee number stays inside its literal.
    EXPECT_TRUE(
        shell::db::schedule_days_with_entries(shell::session().connection_handle, "E001' or '1'='1", 2026, 12).empty());
    const auto queries = fakes::calls_of("外部接口_多项查询");
    // Four calls so far, one query for each: December, January, February and the employee number
    // with a quote.
    ASSERT_EQ(queries.size(), 4u);
    EXPECT_EQ(queries[0].arguments.at(1), shell::db::statements::zg_rc_dates_of_month("E001", 2026, 12));
    // A failed query marks nothing and shows nothing.
    fakes::set_answer("外部接口_多项查询", "0");
    EXPECT_TRUE(shell::db::schedule_days_with_entries(shell::session().connection_handle, "E001", 2026, 12).empty());
    EXPECT_TRUE(messages_shown().isEmpty());
}

TEST(ScheduleDayInMonth, OnlyDateTextsOfThatMonth) {
    // Only the exact form counts and anything else gives 0: a leading zero, a space, a letter, a
    // missing 日, a day outside the month, or another month or year.
    const std::vector<std::tuple<QString, int>> cases = {
        {"2026年12月7日", 7},  {"2026年12月31日", 31}, {"2026年1月17日", 0},  {"2025年12月7日", 0},
        {"2026年12月07日", 0}, {"2026年12月0日", 0},   {"2026年12月32日", 0}, {"2026年12月7", 0},
        {"2026年12月x日", 0},  {"2026年12月日", 0},    {"2026年12月 7日", 0},
    };
    for (const auto& [text, day] : cases)
        EXPECT_EQ(shell::db::schedule_day_in_month(text, 2026, 12), day) << qPrintable(text);
    // The length of the month depends on the year: 2024 is a leap year and has a 29 February, 2026
    // is not.
    EXPECT_EQ(shell::db::schedule_day_in_month("2024年2月29日", 2024, 2), 29);
    EXPECT_EQ(shell::db::schedule_day_in_month("2026年2月29日", 2026, 2), 0);
}

// Dates are stored and compared as text, so this form has to agree with the rows: "2006年03月07日"
// would be a different text from "2006年3月7日".
TEST(ScheduleDateText, HasNoLeadingZeros) {
    EXPECT_EQ(shell::db::schedule_date_text(2006, 3, 7), "2006年3月7日");
    EXPECT_EQ(shell::db::schedule_date_text(2026, 12, 13), "2026年12月13日");
}
