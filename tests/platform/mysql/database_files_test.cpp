// database/schema.sql and database/demo.sql, loaded into a private database.
#include <gtest/gtest.h>

#include "support/test_database.h"

#include <QDate>
#include <QStringList>

using test_support::TestDatabase;

namespace {

// Builds a scratch database per test, loads nothing further, the system data or the demo data into
// it, and checks the outcome with queries that return one value as text. Creating a TestDatabase
// already gives the tables, so the schema tests query it at once, while the data tests first call
// load_system_data or load_demo. The list defined here holds the skin column names in their
// required order and is compared with the real table through columns_of. Because results arrive as
// text, counts are compared with strings such as "30", or converted with toInt where a lower bound
// is enough.
const QStringList skin_keys =
    QStringLiteral(
        "背景颜色 边框颜色 图片路径 主窗口图片 子窗口图片 标签左边图片 标签右边图片 标签中间图片 隐藏图片 显示图片 "
        "选择夹_底色 选择夹_边框颜色 组件背景色 超级按钮 程序树型框 工具条 树型框大图片 树型框小图片 精灵图片 "
        "精灵按钮正常图片 精灵按钮按下图片 图形按钮图片 计算器小超级按钮 计算器大超级按钮 个性设置球星 个性设置女 "
        "个性设置男 主程序正常 主程序点燃 主程序禁止 小主程序正常 小主程序点燃 小主程序禁止 大主程序正常 大主程序点燃 "
        "大主程序禁止 最小化正常图片 最小化点燃图片 最小化禁止图片 最大化正常图片 最大化点燃图片 最大化禁止图片 "
        "恢复正常图片 恢复点燃图片 恢复禁止图片 提醒主程序正常 提醒主程序点燃 提醒主程序禁止 最小化按下图片 "
        "最大化按下图片 恢复按下图片 启动窗口图片")
        .split(QLatin1Char(' '));

// Returns the column names in table order, joined by single spaces, so a caller can split them
// into whole names or search for a run of neighbours. Both names go in through one arg call, which
// fills the two places in a single pass and does not rescan inserted text.
QString columns_of(const TestDatabase& database, const QString& table) {
    return database.single(
        QStringLiteral(
            "select group_concat(column_name order by ordinal_position separator ' ') from information_schema.columns "
            "where table_schema='%1' and table_name='%2'")
            .arg(database.name(), table));
}

}  // namespace

// The lists below are a required subset: a table may have further columns, and their order is not
// checked here. Order matters just for the skin columns at the end.
TEST(DatabaseFiles, SchemaHasEveryColumnTheShellUses) {
    TestDatabase database;
    const struct {
        const char* table;
        const char* columns;
    } tables[] = {
        {"gly", "管理员 个性设置_在线时长 锁定用户"},
        {"xtsz", "主界面刷新时间 使用服务器 主标题"},
        {"gxsz", "员工编号 界面外形框位置 界面树型框 界面主题 登陆模式 主窗口最小化 菜单隐藏 主窗口关闭 短消息方式"},
        {"personnel_file", "员工编号 姓名"},
        {"sys_menu", "id 上级 名称 状态图片 编号 工作路径 对应文件 最新执行接口 最新刷新接口"},
        {"zg_rc", "id 职工编号 日志日期"},
    };
    for (const auto& t : tables) {
        const QStringList present = columns_of(database, QString::fromUtf8(t.table)).split(QLatin1Char(' '));
        // Both sides are split at spaces, so contains compares whole names; an "id" is not
        // satisfied by a column such as "menu_id".
        for (const QString& column : QString::fromUtf8(t.columns).split(QLatin1Char(' ')))
            EXPECT_TRUE(present.contains(column)) << t.table << "." << column.toStdString();
    }
    // The theme name and the 52 skin columns follow each other in the skin file's order.
    const QString jmzt = columns_of(database, QStringLiteral("jmzt"));
    // This is a substring search on the joined names, so it tests adjacency as well as presence. A
    // column inserted between two skin columns breaks the match, while columns before the theme
    // number or after the last skin column do not.
    EXPECT_TRUE(jmzt.contains(QStringLiteral("界面编号 界面名称 ") + skin_keys.join(QLatin1Char(' '))))
        << jmzt.toStdString();
}

TEST(DatabaseFiles, PersonalSettingsRowCanStartWithOneColumn) {
    TestDatabase database;
    // Each insert gives one setting besides the employee number, a different one per row, so the
    // columns left out must be able to fill themselves in.
    database.execute(QStringLiteral("insert into `gxsz` (`界面外形框位置`,`员工编号`) values ('|-1|','1001')"));
    database.execute(QStringLiteral("insert into `gxsz` (`界面树型框`,`员工编号`) values ('[0][]','1002')"));
    // In MySQL concat yields NULL as soon as one argument is NULL. The result "//" therefore shows
    // that the three omitted columns of 1001 hold empty strings: nothing, a slash, nothing, a
    // slash, nothing.
    EXPECT_EQ(database.single(QStringLiteral("select concat(`界面主题`,'/',`菜单隐藏`,'/',`界面树型框`) from gxsz "
                                             "where `员工编号`='1001'")),
              QStringLiteral("//"));
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from gxsz")), QStringLiteral("2"));
}

TEST(DatabaseFiles, SystemDataAloneDescribesAWorkingOfficeAndLoadsAgainUnchanged) {
    TestDatabase database;
    database.load_system_data();
    // Counts the rows of eight tables afresh on each call and joins the counts into one string, so
    // a single comparison before and after the second load covers them together. A duplicated or
    // lost row changes its number in the string.
    const auto system_rows = [&] {
        QStringList counts;
        for (const char* table : {"xtsz", "message_texts", "jmzt", "sys_menu", "internal_functions", "display_schemes",
                                  "display_scheme_columns", "standard_rights"})
            counts << database.single(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)));
        return counts.join(QLatin1Char(' '));
    };
    const QString loaded = system_rows();
    // The two edits have opposite fates when the data is loaded again: the title set by the office
    // survives, while the changed message text returns to the supplied wording. Both must be made
    // between the loads for the checks to mean anything.
    database.execute(QStringLiteral("update xtsz set `主标题`='本公司'"));
    database.execute(QStringLiteral("update message_texts set text='旧文字' where code='001_001_00013'"));
    database.load_system_data();
    EXPECT_EQ(system_rows(), loaded);
    EXPECT_EQ(database.single(QStringLiteral("select `主标题` from xtsz")), QStringLiteral("本公司"));
    EXPECT_EQ(database.single(QStringLiteral("select text from message_texts where code='001_001_00013'")),
              QStringLiteral("确定要退出系统吗？"));

    EXPECT_EQ(database.single(QStringLiteral("select count(*) from personnel_file")), QStringLiteral("0"));
    EXPECT_EQ(database.single(QStringLiteral("select `主界面刷新时间` from xtsz")), QStringLiteral("60000"));
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from sys_menu where `上级`=0")), QStringLiteral("8"));
    // toInt gives 0 for text that is not a number, so an unusable answer fails this lower bound
    // too.
    EXPECT_GE(database.single(QStringLiteral("select count(*) from sys_menu where `上级`<>0")).toInt(), 30);

    // With an empty panel list every module with a refresh function is new.
    EXPECT_EQ(database.single(QStringLiteral(
                  "select group_concat(`编号` order by id) from (select DISTINCT * from `sys_menu` where "
                  "(LOCATE(CONCAT('|',`编号`,'|'),'|') = 0 and  LOCATE(CONCAT('|[',`编号`,']|'),'|') = 0) and "
                  "`最新刷新接口`<>'' and locate('[',`sys_menu`.`最新刷新接口`)=0 ) panels")),
              QStringLiteral("301,302,303"));
    // Every "@" entry of the menu runs an installed internal function.
    EXPECT_EQ(
        database.single(QStringLiteral(
            "select count(*) from sys_menu m left join internal_functions f on m.`工作路径`=concat('@', f.number) "
            "where m.`工作路径` like '@%' and m.`最新刷新接口`='' and f.number is null")),
        QStringLiteral("0"));

    // Theme 0 carries the default skin; theme 1 has pictures of its own.
    EXPECT_EQ(database.single(QStringLiteral("select concat_ws('|',`界面名称`,`背景颜色`,`边框颜色`,`图片路径`,"
                                             "`组件背景色`,`恢复按下图片`) from jmzt where `界面编号`='0'")),
              QStringLiteral("蓝色风格|16509639|13601024|style\\1\\|16771289|恢按下.gif"));
    EXPECT_EQ(database.single(QStringLiteral("select `图片路径` from jmzt where `界面编号`='1'")),
              QStringLiteral("style\\2\\"));

    // The standard rights name entries of the menu; every new account gets the staff role's.
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from standard_rights r left join sys_menu m on "
                                             "m.id=r.menu_id where m.id is null")),
              QStringLiteral("0"));
    EXPECT_GE(database.single(QStringLiteral("select count(*) from standard_rights where role='staff'")).toInt(), 5);
}

TEST(DatabaseFiles, DemoDataDescribesAWorkingOffice) {
    TestDatabase database;
    database.load_demo();

    EXPECT_EQ(database.single(QStringLiteral("select count(*) from personnel_file")), QStringLiteral("30"));
    EXPECT_EQ(database.single(QStringLiteral("select `主标题` from xtsz")), QStringLiteral("安居置业办公自动化系统"));

    // Schedule entries fall in the current month, written without leading zeros; today has the same
    // three of 1001's on every day of the month.
    const QDate today = QDate::currentDate();
    // The numbers are inserted without padding, so 5 March 2024 becomes 2024年3月5日 and not
    // 2024年03月05日. The column is compared as text, so a padded date would not be found.
    const QString today_text = QStringLiteral("%1年%2月%3日").arg(today.year()).arg(today.month()).arg(today.day());
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from `zg_rc` where `职工编号`='1001' and `日志日期`='%1'")
                                  .arg(today_text)),
              QStringLiteral("3"));
    // The last percent sign is followed by 日 and not by a digit, so arg leaves it alone and it
    // reaches the server as the LIKE wildcard for the day. In March 2024 the pattern is 2024年3月%日,
    // and the count is of entries outside that month.
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from zg_rc where `日志日期` not like '%1年%2月%日'")
                                  .arg(today.year())
                                  .arg(today.month())),
              QStringLiteral("0"));

    // Every account has a password, stored as an Argon2id hash only.
    EXPECT_EQ(
        database.single(QStringLiteral("select count(*) from gly left join password_hashes p on p.account=gly.`管理员` "
                                       "where p.hash is null or p.hash not like '$argon2id$%'")),
        QStringLiteral("0"));
}

TEST(DatabaseFiles, EveryMessageCodeHasATextOfTheRightKind) {
    TestDatabase database;
    database.load_system_data();
    // Pairs of message code and expected kind. Of the codes listed, 001_001_00013 alone is a
    // confirmation; the rest are information or question.
    const struct {
        const char* code;
        const char* kind;
    } messages[] = {
        {"001_001_00001", "information"}, {"001_001_00002", "information"}, {"001_001_00003", "question"},
        {"001_001_00004", "information"}, {"001_001_00005", "information"}, {"001_001_00006", "information"},
        {"001_001_00007", "information"}, {"001_001_00008", "information"}, {"001_001_00009", "question"},
        {"001_001_00011", "information"}, {"001_001_00012", "information"}, {"001_001_00013", "confirmation"},
        {"001_001_00015", "information"}, {"001_001_00016", "information"}, {"001_001_00017", "question"},
        {"001_001_00018", "information"}, {"001_002_00001", "information"}, {"001_010_00043", "information"},
        {"001_035_00016", "information"},
    };
    for (const auto& m : messages) {
        SCOPED_TRACE(m.code);
        // The condition on the text is part of the lookup, so a code that is absent and a code
        // with an empty text both find no row and fail the comparison with the expected kind.
        EXPECT_EQ(database.single(QStringLiteral("select kind from message_texts where code='%1' and text<>''")
                                      .arg(QLatin1String(m.code))),
                  QString::fromUtf8(m.kind));
    }
}
