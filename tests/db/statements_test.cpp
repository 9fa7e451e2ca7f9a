/*
 * Pins the SQL text built by the statement functions, first by comparing strings and then by
 * running the statements on a MySQL schema. The plain tests need no database. The
 * StatementsOnServer tests get theirs from DbFixture and send the text, converted to GBK, over the
 * connection handle held in the shared session. After a successful execute the result is taken at
 * once and handed to a RowReader, so the connection is free for the next statement.
 */
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include "db/statements.h"
#include "db_fixture.h"
#include "platform/mysql/row_reader.h"
#include "platform/text/gbk.h"

namespace st = shell::db::statements;

// The comparison is exact, so irregular spacing counts too: the tree lookup by id has three spaces
// before where and the shortcut one has one, and the new-panels text ends in a space. The two gxsz
// lookups differ only in the backquotes around the table name.
TEST(Statements, OrdinaryValuesGiveTheExactTexts) {
    const std::vector<std::pair<QString, QString>> cases = {
        {st::gly_by_account("E001"), "select * from gly where `管理员`='E001'"},
        {st::gly_online_time_ranking(), "select * from gly order by `个性设置_在线时长` DESC limit 10"},
        {st::xtsz_settings(), "select * from xtsz"},
        {st::gxsz_by_employee("E001"), "select * from gxsz where `员工编号`='E001'"},
        {st::gxsz_quoted_by_employee("E001"), "select * from `gxsz` where `员工编号`='E001'"},
        {st::gxsz_insert_panel_list("|-1|[12]|7|", "E001"),
         "insert into `gxsz` (`界面外形框位置`,`员工编号`) values ('|-1|[12]|7|','E001')"},
        {st::gxsz_update_panel_list("|-1|", "E001"),
         "update `gxsz` set `界面外形框位置`='|-1|' where `员工编号`='E001'"},
        {st::gxsz_insert_tree_state("[0][3.15.22]", "E001"),
         "insert into `gxsz` (`界面树型框`,`员工编号`) values ('[0][3.15.22]','E001')"},
        {st::gxsz_update_tree_state("[7][]", "E001"), "update `gxsz` set `界面树型框`='[7][]' where `员工编号`='E001'"},
        {st::jmzt_by_theme("0"), "select * from jmzt where `界面编号`='0'"},
        {st::personnel_file_by_employee("E001"), "select * from personnel_file where `员工编号`='E001'"},
        {st::sys_menu_top_level(), "select * from sys_menu where `上级`=0"},
        {st::sys_menu_by_id_for_shortcut(42), "select * from sys_menu where `id`=42"},
        {st::sys_menu_by_id_for_tree(42), "select * from sys_menu   where `id`=42"},
        {st::sys_menu_panel_by_key("12"),
         "select * from `sys_menu` where `编号`='12' and `最新刷新接口`<>'' and locate('[',`最新刷新接口`)=0"},
        {st::sys_menu_new_panels("|-1|[12]|"),
         "select DISTINCT * from `sys_menu` where (LOCATE(CONCAT('|',`编号`,'|'),'|-1|[12]|') = 0 and  "
         "LOCATE(CONCAT('|[',`编号`,']|'),'|-1|[12]|') = 0) and `最新刷新接口`<>'' and "
         "locate('[',`sys_menu`.`最新刷新接口`)=0 "},
        {st::zg_rc_by_employee_and_date("E001", "2006年3月7日"),
         "select * from `zg_rc` where `职工编号`='E001' and `日志日期`='2006年3月7日'"},
        {st::zg_rc_dates_of_month("E001", 2026, 1),
         "select distinct `日志日期` from `zg_rc` where `职工编号`='E001' and `日志日期` like '2026年1月%'"},
        {st::liveness_probe(), "select version()"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run shows every text that differs.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// The value a'b\c has five characters and becomes a\'b\\c inside the quotes. The C++ literals
// double each of those backslashes once more.
TEST(Statements, QuotesAndBackslashesAreEscaped) {
    EXPECT_EQ(st::gly_by_account("a'b\\c"), "select * from gly where `管理员`='a\\'b\\\\c'");
    // Only the employee number needs escaping here. The month goes in without padding: 12 gives
    // 12月, and month 1 in the table above gives 1月, not 01月.
    EXPECT_EQ(st::zg_rc_dates_of_month("E'1", 2026, 12),
              "select distinct `日志日期` from `zg_rc` where `职工编号`='E\\'1' and `日志日期` like '2026年12月%'");
    // Line feed and carriage return become the two-character sequences \n and \r, so the statement
    // itself holds no line break.
    EXPECT_EQ(st::gxsz_update_tree_state("x\"\n\r", "E'1"),
              "update `gxsz` set `界面树型框`='x\\\"\\n\\r' where `员工编号`='E\\'1'");
}

class StatementsOnServer : public DbFixture {
protected:
    // Runs a statement directly; its result set (if any) is freed.
    bool run(const QString& sql) {
        // The execute call reports success as 1. The temporary GBK bytes live until the end of the
        // full expression, so the pointer stays valid during the call.
        if (orv_mysql_execute(shell::session().connection_handle, platform::to_gbk(sql).constData()) != 1) return false;
        platform::mysql::RowReader rows(orv_mysql_take_result(shell::session().connection_handle));
        return true;
    }
};

// The order of the list matters: gxsz starts empty, so the insert has to create the E001 row
// before the two updates can change it. An update that matches no row still succeeds, and only the
// last check would notice.
TEST_F(StatementsOnServer, EveryStatementRunsAgainstTheSchema) {
    const QStringList statements = {st::gly_by_account("E001"),
                                    st::gly_online_time_ranking(),
                                    st::xtsz_settings(),
                                    st::gxsz_by_employee("E001"),
                                    st::gxsz_quoted_by_employee("E001"),
                                    st::gxsz_insert_panel_list("|-1|", "E001"),
                                    st::gxsz_update_panel_list("|-1|7|", "E001"),
                                    st::gxsz_update_tree_state("[0][]", "E001"),
                                    st::jmzt_by_theme("0"),
                                    st::personnel_file_by_employee("E001"),
                                    st::sys_menu_top_level(),
                                    st::sys_menu_by_id_for_shortcut(1),
                                    st::sys_menu_by_id_for_tree(1),
                                    st::sys_menu_panel_by_key("12"),
                                    st::sys_menu_new_panels("|"),
                                    st::zg_rc_by_employee_and_date("E001", "2006年3月7日"),
                                    st::zg_rc_dates_of_month("E001", 2006, 3),
                                    st::liveness_probe()};
    for (const QString& sql : statements)
        EXPECT_TRUE(run(sql)) << qPrintable(sql) << ": " << orv_mysql_error(shell::session().connection_handle);
    // The value is the one from the update, |-1|7|, not the inserted |-1|, and the later
    // tree-state update leaves this column alone.
    EXPECT_EQ(database.single("select `界面外形框位置` from gxsz where `员工编号`='E001'"), "|-1|7|");
}

TEST_F(StatementsOnServer, HostileValuesStayOneLiteral) {
    // A quote, and a GBK character whose trail byte is 0x5C followed by a quote: both must stay inside
    // the literal, so the row stores them verbatim and no other row is touched.
    database.execute("insert into gxsz (`员工编号`,`界面树型框`) values ('E002','[0][]')");
    // Checks the premise of the test: if this character did not encode to B5 5C, the values below
    // would no longer cover a trail byte that equals a backslash.
    ASSERT_EQ(platform::to_gbk(QStringLiteral("礬")), QByteArray("\xB5\x5C"));
    // The third value already has a backslash before its quote. Both must be escaped, giving \\\'
    // after the character; escaping the quote alone would leave it free to end the literal.
    const QStringList hostile = {QStringLiteral("x' or '1'='1"), QStringLiteral("礬' or 1=1 -- "),
                                 QStringLiteral("礬\\'); drop table gxsz; -- ")};
    for (const QString& value : hostile) {
        // The value is used both as the employee number and as the content, so it passes through
        // the where clause as well as the values list.
        ASSERT_TRUE(run(st::gxsz_insert_tree_state(value, value))) << qPrintable(value);
        // The doubled text differs from the inserted one, so reading it back proves that the
        // update's where clause found the row.
        ASSERT_TRUE(run(st::gxsz_update_tree_state(value + value, value))) << qPrintable(value);
        // Executed directly because run() drops the result set, which is needed here.
        ASSERT_EQ(orv_mysql_execute(shell::session().connection_handle,
                                    platform::to_gbk(st::gxsz_quoted_by_employee(value)).constData()),
                  1);
        platform::mysql::RowReader row(orv_mysql_take_result(shell::session().connection_handle));
        QString stored;
        // One row means that the condition matched nothing else. If the or part had become SQL,
        // the E002 row would be counted too.
        ASSERT_EQ(row.row_count(), 1) << qPrintable(value);
        ASSERT_TRUE(row.first_row() && row.read(QStringLiteral("界面树型框"), stored));
        EXPECT_EQ(stored, value + value);
    }
    EXPECT_EQ(database.single("select `界面树型框` from gxsz where `员工编号`='E002'"), "[0][]");
    // Four is the E002 row plus one row for each of the three hostile values.
    EXPECT_EQ(database.single("select count(*) from gxsz"), "4");
}
