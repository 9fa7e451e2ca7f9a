// 员工档案 (internal function 1050): the search statement, the checks of a record, adding and changing
// records through the personnel procedures on the application credential, the optimistic check, the
// rights the database enforces, and the window driven as a user would.
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "../dialog_frame_check.h"
#include "../message_box_answerer.h"
#include "account_procedures.h"
#include "dialog_script.h"
#include "personnel_records.h"
#include "platform/mysql/sql_literal.h"
#include "platform/system/login_session_token.h"
#include "sprite_test_support.h"

using namespace sprite_tests;
using service_plugin_tests::expect_framed_and_unclipped;
using service_plugin_tests::MessageBoxAnswerer;

namespace {

// Checks the employee records on three levels: the search and field checks called directly, the
// add and edit calls made with a session token, and the windows opened through run(). The calls
// under test use the fixture's application connection, while database seeds rows and reads the
// stored ones back. A token comes from log_in() and is either passed to a call or set as the login
// session before run(). A record carries the version it was read with, so an edit has to start
// from a fresh read; each accepted edit raises the stored version by one.
const char personnel_file[] = "1050";
// Expected both as the answer of edit_personnel() and as the text of the form's message box, so
// the two must stay worded alike.
const QString changed_elsewhere = QStringLiteral("该员工档案已被其他人修改，请关闭后重新打开。");
const QString no_right = QStringLiteral("没有“员工档案”的权限，请与管理员联系。");

// Holds a second connection beside the one of SpriteTest: direct calls go through application,
// while run() still hands the plug-in the base's connection.
class PersonnelFile : public SpriteTest {
protected:
    // The base goes first because it loads the demo database that the second connection then works
    // on.
    void SetUp() override {
        SpriteTest::SetUp();
        application = database.connect_as_application();
        ASSERT_GT(application, 0);
    }
    // The token is kept outside the fixture object, so it would outlast the test; clearing it
    // makes the next one start without a session.
    void TearDown() override {
        platform::set_login_session_token(QByteArray());
        orv_mysql_close(application);
        SpriteTest::TearDown();
    }

    // EXPECT rather than ASSERT, since ASSERT needs a function returning void. A refused login is
    // therefore reported, and the test carries on with whatever token the answer holds.
    QByteArray log_in(const QString& account) const {
        const accounts::LoginAnswer answer =
            accounts::log_in(application, account, QStringLiteral("demo") + account, QStringLiteral("10.0.0.8"));
        EXPECT_EQ(answer.outcome, accounts::LoginOutcome::accepted) << qPrintable(account);
        return answer.token;
    }
    // Gives a row as one line ending in the version, for example "…|2024-03-05|0". concat_ws skips
    // nulls, so without ifnull an absent date would vanish and the version would move into its
    // place. A number without a row gives an empty string.
    QString stored(const QString& number) const {
        return database.single(
            "select concat_ws('|', `员工编号`, `姓名`, `性别`, `部门`, `职务`, `电话`, "
            "ifnull(`入职日期`, '-'), version) from personnel_file where `员工编号`='" +
            number + "'");
    }
    // The search looks in all fields, so text such as "1010" could also match a telephone number;
    // the loop keeps only the exact number. nullopt stands for a failed query as well as for no
    // such record, and callers that dereference the result at once rely on the record being there.
    std::optional<PersonnelRecord> read(const QString& number) const {
        const std::optional<QList<PersonnelRecord>> records = read_personnel(application, number);
        if (!records) return std::nullopt;
        for (const PersonnelRecord& record : *records)
            if (record.number == number) return record;
        return std::nullopt;
    }

    int32_t application = 0;
};

// "(failed)" keeps a failed query apart from a search that found nothing, which gives an empty
// string.
QString numbers_of(const std::optional<QList<PersonnelRecord>>& records) {
    if (!records) return QStringLiteral("(failed)");
    QStringList numbers;
    for (const PersonnelRecord& record : *records) numbers << record.number;
    return numbers.join(',');
}

}  // namespace

TEST_F(PersonnelFile, TheSearchFindsTextInAnyFieldAndTakesQuotesAndWildcardsLiterally) {
    // Two layers of escaping apply: O''Neil is stored with one quote, and the four backslashes
    // become two in the SQL text and one in the stored name.
    database.execute(QStringLiteral(
        "insert into personnel_file (`员工编号`, `姓名`, `性别`, `部门`, `职务`, `电话`) values "
        "('T01', 'O''Neil 欧阳', '男', '测试部', '顾问', '010-5566'), ('T02', '百分50%', '女', 'A_B组', '顾问', ''), "
        "('T03', '反斜\\\\杠', '女', '测试部', '经理', ''), ('T04', '普通', '男', 'AxB组', '测_试', '')"));
    const struct {
        const char* search;
        const char* numbers;
    } cases[] = {
        {"O'Neil", "T01"},
        {"欧阳", "T01"},
        {"5566", "T01"},  // 电话
        {"50%", "T02"},   // % is a character, not "anything"
        {"A_B", "T02"},   // so is _: AxB组 does not match
        {"\\", "T03"},
        {"测试部", "T01,T03"},            // 部门
        {"测_试", "T04"},                 // 职务
        {"t0", "T01,T02,T03,T04"},        // 员工编号, letter case ignored
        {"  财务部 ", "1020,1021,1022"},  // blanks around the text do not count
        {"' or '1'='1", ""},
        {"没有这个人", ""},
    };
    // The numbers are compared as one joined string, so their order counts too, not just which
    // records were found.
    for (const auto& c : cases)
        EXPECT_EQ(numbers_of(read_personnel(application, QString::fromUtf8(c.search))), QString::fromUtf8(c.numbers))
            << c.search;
    // An empty search returns everything: the 30 records of the demo data and the 4 inserted
    // above.
    EXPECT_EQ(read_personnel(application, QString())->size(), 34);
    // The pattern puts a backslash before each %, _ and backslash and then adds a % at both ends,
    // so a%b_c\d becomes %a\%b\_c\\d%.
    EXPECT_EQ(platform::mysql::contains_pattern(QStringLiteral("a%b_c\\d")), QStringLiteral("%a\\%b\\_c\\\\d%"));
    // Without a search text there is no where clause. A null date is turned into an empty string,
    // which is also how a record without a date is written in these tests.
    EXPECT_EQ(personnel_statement(std::nullopt),
              "select `员工编号` as number, `姓名` as name, `性别` as sex, `部门` as department, `职务` as post, "
              "`电话` as phone, ifnull(date_format(`入职日期`, '%Y-%m-%d'), '') as joined, version from personnel_file "
              "order by `员工编号`");
}

// Needs no database: each case spoils one field of a valid record, so the message has to name that
// field. An empty message means the record is accepted.
TEST(PersonnelRecordChecks, NameTheFieldAtFault) {
    // The date has a one-digit month and day on purpose; the first case, which changes nothing,
    // shows that this form is accepted.
    const PersonnelRecord good{"2001", "新同事", "女", "销售一部", "置业顾问", "138-0000 2001", "2024-3-5", 0};
    // Lambdas without captures convert to plain function pointers, which lets the table be a
    // simple array. The texts of 33 characters are one over the limit of 32. 2023 is no leap year,
    // so 2023-02-29 does not exist, whereas 1899-12-31 is a real day and is refused for being too
    // early.
    const struct {
        void (*change)(PersonnelRecord&);
        const char* problem;
    } cases[] = {
        {[](PersonnelRecord&) {}, ""},
        {[](PersonnelRecord& r) { r.joined = ""; }, ""},
        {[](PersonnelRecord& r) { r.number = ""; }, "“员工编号”须为 1 到 32 个字母或数字。"},
        {[](PersonnelRecord& r) { r.number = "20'01"; }, "“员工编号”须为 1 到 32 个字母或数字。"},
        {[](PersonnelRecord& r) { r.name = "  "; }, "“姓名”不能为空，最多 32 个字。"},
        {[](PersonnelRecord& r) { r.sex = "未知"; }, "“性别”须为“男”或“女”。"},
        {[](PersonnelRecord& r) { r.department = QString(33, QChar(0x90e8)); }, "“部门”最多 32 个字。"},
        {[](PersonnelRecord& r) { r.post = QString(33, 'x'); }, "“职务”最多 32 个字。"},
        {[](PersonnelRecord& r) { r.phone = "138abc"; }, "“电话”只能由数字、空格和 + - ( ) 组成，最多 32 个字符。"},
        {[](PersonnelRecord& r) { r.joined = "2023-02-29"; }, "“入职日期”须为 年-月-日 形式的日期，例如 2020-03-01。"},
        {[](PersonnelRecord& r) { r.joined = "2023/02/01"; }, "“入职日期”须为 年-月-日 形式的日期，例如 2020-03-01。"},
        {[](PersonnelRecord& r) { r.joined = "1899-12-31"; }, "“入职日期”须为 年-月-日 形式的日期，例如 2020-03-01。"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        PersonnelRecord record = good;
        cases[i].change(record);
        EXPECT_EQ(personnel_problem(record), QString::fromUtf8(cases[i].problem)) << "case " << i;
    }
    // Dates are brought to two-digit months and days. Blank input counts as valid and gives an
    // empty text; "-" would show up here only if it were rejected.
    EXPECT_EQ(joined_date_of("2024-3-5").value_or("-"), "2024-03-05");
    EXPECT_EQ(joined_date_of(" ").value_or("-"), "");
}

// HR (1002 through 人事管理) adds and changes records; the database checks the fields again, refuses a
// taken number and a change based on a version another change has passed, and refuses 1017.
TEST_F(PersonnelFile, ProceduresAddAndChangeRecordsWithTheRightAndTheVersionTheFormRead) {
    const QByteArray hr = log_in("1002");
    const QByteArray other_hr = log_in("1023");
    PersonnelRecord record{"2001", "欧阳 O'Hara", "女", "人事行政部", "招聘专员", "010-8888 1234", "2024-03-05", 0};
    // An empty answer means success. The row then starts at version 0, with the quote in the name
    // kept as text.
    EXPECT_EQ(add_personnel(application, hr, record), "");
    EXPECT_EQ(stored("2001"), "2001|欧阳 O'Hara|女|人事行政部|招聘专员|010-8888 1234|2024-03-05|0");
    EXPECT_EQ(add_personnel(application, other_hr, record), "员工编号 2001 已有档案。");

    // Two forms read version 0; the first save wins, the second is refused and changes nothing.
    std::optional<PersonnelRecord> first = read("2001");
    std::optional<PersonnelRecord> second = read("2001");
    ASSERT_TRUE(first && second);
    // The emptied date is stored as null, which stored() shows as "-".
    first->post = "人事主管";
    first->joined = "";
    second->phone = "13900000000";
    EXPECT_EQ(edit_personnel(application, hr, *first), "");
    // This copy still carries version 0 while the row is at 1 since the first save. The refusal
    // covers the whole record: the new telephone number is not stored either.
    EXPECT_EQ(edit_personnel(application, other_hr, *second), changed_elsewhere);
    EXPECT_EQ(stored("2001"), "2001|欧阳 O'Hara|女|人事行政部|人事主管|010-8888 1234|-|1");

    // What the form checks, the database checks again, and nothing is stored.
    const struct {
        void (*change)(PersonnelRecord&);
        const char* refusal;
    } refused[] = {
        {[](PersonnelRecord& r) { r.sex = "x"; }, "“性别”须为“男”或“女”。"},
        {[](PersonnelRecord& r) { r.joined = "2023-02-29"; }, "“入职日期”须为 年-月-日 形式的日期，例如 2020-03-01。"},
        {[](PersonnelRecord& r) { r.name = ""; }, "“姓名”不能为空，最多 32 个字。"},
        {[](PersonnelRecord& r) { r.phone = "1' or '1"; }, "“电话”只能由数字、空格和 + - ( ) 组成，最多 32 个字符。"},
        {[](PersonnelRecord& r) { r.number = "9999"; }, "员工编号 9999 的档案已不存在，请关闭后重新打开。"},
    };
    for (const auto& c : refused) {
        // Read anew for each case so that the version is current and the refusal can come only
        // from the changed field. In the last case the number itself is changed, and the edit
        // reports a missing record instead of adding one.
        PersonnelRecord changed = *read("2001");
        c.change(changed);
        EXPECT_EQ(edit_personnel(application, hr, changed), QString::fromUtf8(c.refusal));
    }
    // The version is still 1, so refused edits do not count as changes.
    EXPECT_EQ(stored("2001"), "2001|欧阳 O'Hara|女|人事行政部|人事主管|010-8888 1234|-|1");

    // 1017 has no entry for 员工档案; a session that is not one is refused too.
    const QByteArray clerk = log_in("1017");
    // Reading takes no token, so the record can be fetched without the right; the edit is refused
    // even though it is the clerk's own record.
    PersonnelRecord own = *read("1017");
    own.post = "总监";
    EXPECT_EQ(edit_personnel(application, clerk, own), no_right);
    EXPECT_EQ(add_personnel(application, clerk, PersonnelRecord{"2002", "某人", "男", "", "", "", "", 0}), no_right);
    EXPECT_EQ(personnel_refusal(application, clerk), no_right);
    // A made-up token gets a message about the session, distinct from the one about the missing
    // right.
    EXPECT_EQ(personnel_refusal(application, QByteArray(64, 'a')), "会话无效或已过期，请重新登录。");
    EXPECT_EQ(personnel_refusal(application, hr), "");
    // Field 4, counted from 0, is the post: it is unchanged, and the refused 2002 left no row.
    EXPECT_EQ(stored("1017").section('|', 4, 4), "部门经理");
    EXPECT_EQ(stored("2002"), "");
}

TEST_F(PersonnelFile, EmployeesWithoutTheRightAreToldSoAndGetNoWindow) {
    // Set before run(), which passes the employee number but no token.
    platform::set_login_session_token(log_in("1017"));
    MessageBoxAnswerer answerer;
    DialogScript script(QStringLiteral("对话框_员工档案"), {});
    // The function returns 1 although access is refused; the refusal reaches the user only through
    // the message box.
    EXPECT_EQ(run(personnel_file, "1017"), 1);
    EXPECT_EQ(script.steps_run(), 0);
    EXPECT_FALSE(script.left_open());
    // ASSERT, because the next line reads the first entry and must not do so on an empty list.
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, no_right);
}

// Searching, choosing a row and changing it in the form; a change made elsewhere meanwhile is not
// overwritten: the form says so and keeps what was typed.
TEST_F(PersonnelFile, TheWindowSearchesAndChangesARecordAndRefusesAStaleOne) {
    platform::set_login_session_token(log_in("1002"));
    const QByteArray other_hr = log_in("1023");
    MessageBoxAnswerer answerer;
    QStringList counts;
    QString kept_phone;
    // Finds the row by number, since sorting and repeated searches change its position. If the
    // number is not listed, the selection silently stays as it was.
    const auto choose_row = [](QTableWidget* table, const QString& number) {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == number) table->selectRow(row);
    };
    const auto field = [](QDialog& dialog, const char* name) {
        return dialog.findChild<QLineEdit*>(QString::fromUtf8(name));
    };
    // One step for each opening of the form: the first is refused twice and then cancelled, the
    // second saves.
    DialogScript form(QStringLiteral("对话框_员工记录"),
                      {[&](QDialog& dialog) {
                           expect_framed_and_unclipped(dialog);
                           EXPECT_TRUE(field(dialog, "编辑框_员工编号")->isReadOnly());
                           EXPECT_EQ(field(dialog, "编辑框_姓名")->text(), "吴强");
                           EXPECT_EQ(field(dialog, "编辑框_入职日期")->text(), "2015-11-23");
                           // There is no month 13, so the first OK must bring a message and leave
                           // the form open for the lines that follow.
                           field(dialog, "编辑框_入职日期")->setText("2015-13-01");
                           dialog.findChild<QDialogButtonBox*>("按钮组")->button(QDialogButtonBox::Ok)->click();
                           // The valid date is put back so that the second refusal can be due only
                           // to the version.
                           field(dialog, "编辑框_入职日期")->setText("2015-11-23");
                           field(dialog, "编辑框_电话")->setText("13911112222");
                           // Another HR employee changes the record while this form is open.
                           PersonnelRecord elsewhere = *read("1010");
                           // This edit raises the stored version from 0 to 1 while the open form
                           // still holds 0.
                           elsewhere.post = "高级置业顾问";
                           ASSERT_EQ(edit_personnel(application, other_hr, elsewhere), "");
                           dialog.findChild<QDialogButtonBox*>("按钮组")->button(QDialogButtonBox::Ok)->click();
                           // Read before the form is dismissed, to show that the refusal did not
                           // reset the typed number.
                           kept_phone = field(dialog, "编辑框_电话")->text();
                           dialog.reject();
                       },
                       [&](QDialog& dialog) {
                           // The reopened form shows the post changed elsewhere, so it was filled
                           // from the current record and its save is based on version 1.
                           EXPECT_EQ(field(dialog, "编辑框_职务")->text(), "高级置业顾问");
                           field(dialog, "编辑框_电话")->setText("13911112222");
                           // Moves the employee out of the department searched for, which the list
                           // must reflect after the save.
                           field(dialog, "编辑框_部门")->setText("销售一部");
                           dialog.findChild<QDialogButtonBox*>("按钮组")->button(QDialogButtonBox::Ok)->click();
                       }});
    DialogScript window(QStringLiteral("对话框_员工档案"), {[&](QDialog& dialog) {
                            expect_framed_and_unclipped(dialog);
                            auto* table = dialog.findChild<QTableWidget*>("表格_员工档案");
                            auto* count = dialog.findChild<QLabel*>("标签_条数");
                            counts << count->text();
                            dialog.findChild<QLineEdit*>("编辑框_查找")->setText("销售二部");
                            dialog.findChild<QPushButton*>("按钮_查找")->click();
                            counts << count->text();
                            // Sorting puts the rows in an order other than that of the query. The
                            // form must still open the record of the row selected on screen, which
                            // its first step checks by the name 吴强.
                            table->sortByColumn(1, Qt::DescendingOrder);  // by name
                            choose_row(table, "1010");
                            dialog.findChild<QPushButton*>("按钮_修改")->click();  // refused, then cancelled
                            choose_row(table, "1010");
                            dialog.findChild<QPushButton*>("按钮_修改")->click();
                            counts << count->text();  // 1010 moved to 销售一部
                            dialog.reject();
                        }});
    EXPECT_EQ(run(personnel_file, "1002"), 1);
    EXPECT_EQ(window.steps_run(), 1);
    EXPECT_EQ(form.steps_run(), 2);
    // All 30 records, then the 5 of 销售二部, then 4 once 1010 has left that department.
    EXPECT_EQ(counts, QStringList({"共 30 条", "共 5 条", "共 4 条"}));
    ASSERT_EQ(answerer.seen().size(), 2u);
    EXPECT_EQ(answerer.seen()[0].text, "“入职日期”须为 年-月-日 形式的日期，例如 2020-03-01。");
    EXPECT_EQ(answerer.seen()[1].text, changed_elsewhere);
    EXPECT_EQ(kept_phone, "13911112222");
    // Both changes survive: the post from the other employee, the telephone and department from
    // the form. Two accepted edits make version 2.
    EXPECT_EQ(stored("1010"), "1010|吴强|男|销售一部|高级置业顾问|13911112222|2015-11-23|2");
}
