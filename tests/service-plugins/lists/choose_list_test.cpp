// choose.dll: the default scheme lookup and filling a list view of the Shell through a scheme.
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QTreeView>

#include "../plugin_functions.h"
#include "lists_common/column_widths.h"
#include "platform/text/gbk.h"
#include "platform/units/list_view.h"
#include "platform/window/window_registry.h"
#include "support/model_changes.h"
#include "support/test_database.h"

using service_plugin_tests::plugin_function;

namespace {

const char dll[] = "choose.dll";
using DefaultScheme = orvanta_default_scheme_fn;
using RefreshList = orvanta_refresh_list_fn;

class ChooseList : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        connection = database.connect();
        ASSERT_GT(connection, 0);
        // The plug-in gets the list as an integer handle from the window registry, not as a
        // pointer.
        list_handle = platform::window_handle(&list);
    }
    void TearDown() override { orv_mysql_close(connection); }

    int32_t scheme_of(const QString& code, const QString& employee) const {
        return plugin_function<DefaultScheme>(dll, "外部接口_取默认方案编号")(
            connection, platform::to_gbk(code).constData(), platform::to_gbk(employee).constData());
    }

    // Answers the number of rows shown, or -1. With flag 0 the text "select" stands for the
    // scheme's default statement; with flag 1 the text runs as it is. The argument after the flag
    // is fixed at 1.
    int32_t refresh(int32_t on, int32_t scheme, const QString& sql, int32_t flag, const QString& employee) {
        return plugin_function<RefreshList>(dll, "外部接口_刷新超表")(on, list_handle, scheme,
                                                                      platform::to_gbk(sql).constData(), flag, 1,
                                                                      platform::to_gbk(employee).constData());
    }

    QStringList row_texts(int row) const {
        QStringList texts;
        for (int column = 0; column < list.column_count(); ++column) texts << list.item_text(row, column);
        return texts;
    }

    // The log date is text such as 2030年3月5日, without leading zeros, and is built from the
    // server's CURDATE(), so the rows depend on the server's clock and not on this process.
    QString today_of(const QString& employee) const {
        return QStringLiteral(
                   "select * from `zg_rc` where `职工编号`='%1' and `日志日期`=CONCAT(YEAR(CURDATE()), "
                   "'年', MONTH(CURDATE()), '月', DAY(CURDATE()), '日')")
            .arg(employee);
    }

    test_support::TestDatabase database;
    int32_t connection = 0;
    platform::ListView list{QStringLiteral("超级列表框_日程"), nullptr};
    int32_t list_handle = 0;
};

}  // namespace

TEST_F(ChooseList, DefaultSchemeIsTheEmployeesOwnElseEveryonesElseZero) {
    struct Case {
        QString code;
        QString employee;
        int32_t expected;
    };
    // In the last entry an unescaped quote would make the condition read employee='x' or
    // employee<>'' and could pick 1001's scheme 2; as plain text it matches nobody and the default
    // 1 is left.
    const std::vector<Case> cases = {
        {"001_003", "1001", 2},  // his own scheme
        {"001_003", "1002", 1},  // everyone's default
        {"001_003", "", 1},
        {"301", "1001", 3},
        {"001_007", "1001", 0},                 // no scheme for the code
        {"001_003", "x' or `employee`<>'", 1},  // a quote stays inside the literal
    };
    for (const Case& c : cases)
        EXPECT_EQ(scheme_of(c.code, c.employee), c.expected) << qPrintable(c.code + " / " + c.employee);
}

TEST_F(ChooseList, FillsColumnsItemsAndValuesThroughTheScheme) {
    // Fetches today's ids in one comma-separated string, such as 4,5,6, to build a statement that
    // names each row by id.
    const QString ids = database.single(
        QStringLiteral("select group_concat(id order by id) from (%1) as today").arg(today_of(QStringLiteral("1001"))));
    const QStringList id_list = ids.split(QLatin1Char(','));
    ASSERT_EQ(id_list.size(), 3);
    const QString statement = QStringLiteral("select * from `zg_rc` where `id`=%1 or `id`=%2 or `id`=%3")
                                  .arg(id_list[0], id_list[1], id_list[2]);

    ASSERT_EQ(refresh(connection, 2, statement, 1, QStringLiteral("1001")), 3);
    ASSERT_EQ(list.column_count(), 4);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(row_texts(0), (QStringList{"09:00", "经营例会", "各部门汇报本周业绩与下周计划", "是"}));
    EXPECT_EQ(row_texts(2), (QStringList{"16:00", "审阅月度财务报表", "", "否"}));
    // The id column is not shown but becomes the item value, which ties each row to its record.
    for (int row = 0; row < 3; ++row) EXPECT_EQ(list.item_value(row), id_list[row].toInt());

    // A statement without `id` gives items with value 0; a second fill replaces the first.
    ASSERT_EQ(refresh(connection, 1, "select `开始时间`, `标题` from `zg_rc` where `标题`='员工培训'", 1, "1001"), 1);
    EXPECT_EQ(list.column_count(), 2);
    EXPECT_EQ(row_texts(0), (QStringList{"14:00", "员工培训"}));
    EXPECT_EQ(list.item_value(0), 0);
}

TEST_F(ChooseList, AFillThatChangesNothingLeavesTheListAloneAndAChangeIsShown) {
    const QString statement = today_of(QStringLiteral("1001"));
    ASSERT_EQ(refresh(connection, 2, statement, 1, QStringLiteral("1001")), 3);
    // The watch starts after the first fill, so only what the later fills do to the model is
    // counted.
    QAbstractItemModel* model = list.current_view()->model();
    const test_support::ModelChanges changes(model);

    EXPECT_EQ(refresh(connection, 2, statement, 1, QStringLiteral("1001")), 3);
    EXPECT_EQ(changes.count(), 0);

    database.execute(QStringLiteral("update `zg_rc` set `标题`='改期的例会' where `标题`='经营例会'"));
    EXPECT_EQ(refresh(connection, 2, statement, 1, QStringLiteral("1001")), 3);
    // The statement is unchanged while one title differs in the table, so the fill must compare
    // the contents and not the statement text.
    EXPECT_GT(changes.count(), 0);
    EXPECT_EQ(row_texts(0).value(1), QStringLiteral("改期的例会"));
    // Another scheme's columns over the same rows are set anew.
    EXPECT_EQ(refresh(connection, 1, statement, 1, QStringLiteral("1001")), 3);
    EXPECT_EQ(list.column_count(), 2);
}

TEST_F(ChooseList, RowsFollowTheSchemesSortColumnWhateverTheStatementsOrder) {
    // Two entries written later, with earlier times; an id list names the rows in id order.
    database.execute(QStringLiteral("insert into zg_rc (`职工编号`,`日志日期`,`标题`,`开始时间`) select `职工编号`, "
                                    "`日志日期`, '早班交接', '01:05' from (%1) as today limit 1")
                         .arg(today_of(QStringLiteral("1001"))));
    // Written after 01:05 but with an earlier time, so id order and time order differ even between
    // the two new rows.
    database.execute(QStringLiteral("insert into zg_rc (`职工编号`,`日志日期`,`标题`,`开始时间`) select `职工编号`, "
                                    "`日志日期`, '值班电话', '01:00' from (%1) as today limit 1")
                         .arg(today_of(QStringLiteral("1001"))));
    const QString ids = database.single(QStringLiteral("select group_concat(concat('`id`=', id) order by id "
                                                       "separator ' or ') from (%1) as today")
                                            .arg(today_of(QStringLiteral("1001"))));
    // The ids arrive joined, as in id=4 or id=5, ready to follow the where.
    const QString statement = QStringLiteral("select * from `zg_rc` where ") + ids;
    const auto times = [this] {
        QStringList shown;
        for (int row = 0; row < list.count(); ++row) shown << list.item_text(row, 0);
        return shown;
    };

    // Three demo rows and two new ones. Times are zero-padded, so their order as text is their
    // order as times.
    ASSERT_EQ(refresh(connection, 2, statement, 1, QStringLiteral("1001")), 5);
    EXPECT_EQ(times(), (QStringList{"01:00", "01:05", "09:00", "14:30", "16:00"}));
    EXPECT_EQ(list.item_text(0, 1), QStringLiteral("值班电话"));
    // The item values follow their rows.
    EXPECT_EQ(list.item_value(0), database.single("select id from zg_rc where `标题`='值班电话'").toInt());

    // A scheme without a sort column keeps the statement's order.
    database.execute("update display_schemes set sort_column='' where scheme_number=2");
    ASSERT_EQ(refresh(connection, 2, statement, 1, QStringLiteral("1001")), 5);
    // This is id order: three demo rows, then 01:05 and 01:00 as they were inserted.
    EXPECT_EQ(times(), (QStringList{"09:00", "14:30", "16:00", "01:05", "01:00"}));
}

TEST_F(ChooseList, ColumnsAreAsWideAsTheirTextsNeedUpToTheSchemesWidths) {
    // Scheme 2: 时间 60, 事项 160, 内容 220, 提醒 50. A content far longer than 220 pixels is cut there.
    database.execute(
        QStringLiteral("insert into zg_rc (`职工编号`,`日志日期`,`标题`,`内容`,`开始时间`) select `职工编号`, "
                       "`日志日期`, '长内容', repeat('很长的内容', 12), '18:00' from (%1) as today limit 1")
            .arg(today_of(QStringLiteral("1001"))));
    // The cast below needs a QTreeView, which gives the header; for another kind of view it would
    // yield null.
    list.set_view(platform::ListView::View::report);
    ASSERT_EQ(refresh(connection, 2, "select", 0, QStringLiteral("1001")), 4);
    const auto* header = qobject_cast<QTreeView*>(list.current_view())->header();
    const QFontMetrics metrics(list.font());
    // The widest of title plus title_padding and each cell plus cell_padding: if the title comes
    // to 40 and the cells to 30 and 52, the result is 52. The scheme's cap is left to the checks
    // below.
    const auto needed = [&](int column, const QString& title) {
        int width = metrics.horizontalAdvance(title) + lists_common::title_padding;
        for (int row = 0; row < list.count(); ++row)
            width =
                std::max(width, metrics.horizontalAdvance(list.item_text(row, column)) + lists_common::cell_padding);
        return width;
    };
    // The times need less than 60; the titles fit in 160; the long content is cut at 220.
    ASSERT_LT(needed(0, QStringLiteral("时间")), 60);
    // The need lies strictly below 60, so a column merely set to the scheme's width would fail
    // here.
    EXPECT_EQ(header->sectionSize(0), needed(0, QStringLiteral("时间")));
    ASSERT_LE(needed(1, QStringLiteral("事项")), 160);
    EXPECT_EQ(header->sectionSize(1), needed(1, QStringLiteral("事项")));
    EXPECT_EQ(header->sectionSize(2), 220);
}

TEST_F(ChooseList, SelectWithFlagZeroRunsTheSchemesDefaultStatementForTheEmployee) {
    // Scheme 1 shows two columns, and its default statement is run for the employee passed, so
    // 1002 gets the single entry of his own.
    ASSERT_EQ(refresh(connection, 1, "select", 0, "1002"), 1);
    EXPECT_EQ(row_texts(0), (QStringList{"08:30", "会议室准备"}));

    ASSERT_EQ(refresh(connection, 2, "select", 0, "1001"), 3);
    EXPECT_EQ(list.item_text(0, 0), "09:00");
    EXPECT_EQ(list.item_text(1, 0), "14:30");

    // A quote in the employee number stays inside the literal: nobody's rows.
    EXPECT_EQ(refresh(connection, 1, "select", 0, "1001' or '1'='1"), 0);
    // The list held three rows before, so a zero count shows that a select without rows clears it;
    // that is an answer of 0, not a failure.
    EXPECT_EQ(list.count(), 0);
}

TEST_F(ChooseList, FailuresAnswerMinusOneAndLeaveTheListEmpty) {
    // A session of its own, so killing it leaves connection usable for the refill before each
    // case. The handle itself stays open and is closed at the end.
    const int32_t dead = database.connect();
    ASSERT_EQ(orv_mysql_execute(dead, "select connection_id() as id"), 1);
    const int32_t rows = orv_mysql_take_result(dead);
    int32_t id = 0;
    ASSERT_EQ(orv_mysql_read_int(rows, "id", &id), 1);
    orv_mysql_free(rows);
    database.execute(QStringLiteral("kill %1").arg(id));

    struct Case {
        const char* what;
        int32_t on;
        int32_t scheme;
        QString sql;
        int32_t flag;
    };
    // Each case spoils one thing: the handle, the scheme or the statement. The update is valid SQL
    // and matches no row, but it yields no result set, which counts as an error, unlike a select
    // that finds nothing and answers 0.
    const std::vector<Case> cases = {
        {"bad statement", connection, 2, "select * from no_such_table", 1},
        {"select taken literally", connection, 2, "select", 1},
        {"empty statement", connection, 2, "", 1},
        {"statement without rows", connection, 2, "update zg_rc set `标题`=`标题` where id=0", 1},
        {"no scheme", connection, 0, "select * from zg_rc", 1},
        {"dead connection", dead, 2, "select * from zg_rc", 1},
    };
    for (const Case& c : cases) {
        // Refilled each time, so that an empty list afterwards is the failed call's doing and not
        // left from the case before.
        ASSERT_EQ(refresh(connection, 2, "select", 0, "1001"), 3);
        EXPECT_EQ(refresh(c.on, c.scheme, c.sql, c.flag, "1001"), -1) << c.what;
        EXPECT_EQ(list.count(), 0) << c.what;
        EXPECT_EQ(list.column_count(), 0) << c.what;
    }
    orv_mysql_close(dead);

    // A handle that is no list view.
    EXPECT_EQ(plugin_function<RefreshList>(dll, "外部接口_刷新超表")(connection, 0, 2, "select", 0, 1, "1001"), -1);
}
