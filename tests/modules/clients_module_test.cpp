// dll_客户.dll on the demo data: checking a client form, the statements that find clients and match
// listings, registering, editing (with the version check), follow-ups and rights through the real
// procedures on the application credential, and the windows driven as a user would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <orvanta_sdk.h>

#include "account_procedures.h"
#include "client_details_dialog.h"
#include "client_register_dialog.h"
#include "client_search_dialog.h"
#include "client_store.h"
#include "service-plugins/message_box_answerer.h"
#include "support/test_database.h"

using namespace clients;
using service_plugin_tests::MessageBoxAnswerer;

namespace {

// Builds a form as typed, with text in every field. The defaults for rooms, name, phone and deal
// type pass the check, so a case overrides just the value it is about. The district carries a
// space on both sides, which lets the accepted cases show that the check trims it.
ClientInput input_of(const char* budget_min, const char* budget_max, const char* rooms = "",
                     const char* name = "陈先生", const char* phone = "139-0000 2001", const char* deal = "买") {
    return {QString::fromUtf8(name),       QString::fromUtf8(phone), QString::fromUtf8(deal),
            QStringLiteral(" 滨江区 "),    QString::fromUtf8(rooms), QString::fromUtf8(budget_min),
            QString::fromUtf8(budget_max), QStringLiteral("学区")};
}

// check_client_input answers with one of two things: the typed ClientFields when the form is
// accepted, or the message for the user when it is not. The table runs both outcomes through the
// same loop, and the lines after it look at the converted numbers.
TEST(ClientForm, InputIsCheckedAndAFaultNamesItsField) {
    // A rejected case has one value out of order, so the message can come from no other field. An
    // empty budget and "0" both mean no limit: "300" with "0" passes as 300 and up, while "300"
    // with "200" is a range turned round. Rooms stop at 20, so "21" fails, and "1.234" fails for
    // its third decimal.
    const struct {
        ClientInput input;
        const char* fault;  // a part of the message; nullptr when accepted
    } cases[] = {
        {input_of("", ""), nullptr},
        {input_of("180", "220.5", "3"), nullptr},
        {input_of("300", "0"), nullptr},  // no upper limit
        {input_of("", "", "", "  "), "“姓名”"},
        {input_of("", "", "", "陈先生", "139abc"), "“电话”"},
        {input_of("", "", "", "陈先生", "1", "卖"), "“交易类型”"},
        {input_of("", "", "21"), "“居室”"},
        {input_of("", "", "两"), "“居室”"},
        {input_of("-1", ""), "“预算下限”"},
        {input_of("abc", ""), "“预算下限”"},
        {input_of("", "1.234"), "“预算上限”"},
        {input_of("300", "200"), "“预算上限”不能低于“预算下限”"},
    };
    for (const auto& c : cases) {
        const std::variant<ClientFields, QString> checked = check_client_input(c.input);
        if (c.fault == nullptr) {
            // This has to stop the test before the next line, since std::get on the alternative
            // that is not held throws. The std::get<QString> in the message is no such risk: gtest
            // evaluates the streamed part after a failure, and then the variant does hold the
            // text.
            ASSERT_TRUE(std::holds_alternative<ClientFields>(checked)) << qPrintable(std::get<QString>(checked));
            EXPECT_EQ(std::get<ClientFields>(checked).district, QStringLiteral("滨江区"));
        } else {
            ASSERT_TRUE(std::holds_alternative<QString>(checked)) << c.fault;
            // A part of the message is enough here, so its wording may change as long as the field
            // is still named in its quotation marks.
            EXPECT_TRUE(std::get<QString>(checked).contains(QString::fromUtf8(c.fault)))
                << qPrintable(std::get<QString>(checked));
        }
    }
    // The typed text arrives as numbers: "3" as the int 3 and "220.5" as the double 220.5.
    const ClientFields fields = std::get<ClientFields>(check_client_input(input_of("180", "220.5", "3")));
    EXPECT_EQ(fields.rooms, 3);
    EXPECT_DOUBLE_EQ(fields.budget_min, 180);
    EXPECT_DOUBLE_EQ(fields.budget_max, 220.5);
}

// A bound of 0 is an open side, which decides the form of the text: 180 and 220 give a range, 0
// and 300 give "300万以内", 150.5 and 0 give "150.5万以上", and two zeros give "不限" with no unit at all.
// The unit follows the deal type, 万 for 买 and 元/月 for 租, and whole amounts show no decimals.
TEST(ClientForm, BudgetsReadInTheDealTypesUnit) {
    const struct {
        const char* deal;
        double low;
        double high;
        const char* text;
    } cases[] = {
        {"买", 180, 220, "180–220万"},    {"买", 0, 300, "300万以内"}, {"买", 150.5, 0, "150.5万以上"},
        {"租", 0, 3000, "3000元/月以内"}, {"租", 0, 0, "不限"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(budget_text(QString::fromUtf8(c.deal), c.low, c.high), QString::fromUtf8(c.text)) << c.text;
}

// Two ways into the same data: database prepares rows and reads them back directly, while
// application is the connection handed to the code under test. gtest makes a new fixture object
// for each test, so the demo data is loaded again and a change made by one test does not reach the
// next.
class ClientsModule : public ::testing::Test {
protected:
    // The demo data goes in before the application connects, because the tests log in with its
    // accounts. A failed ASSERT here skips the test body, but gtest still runs TearDown.
    void SetUp() override {
        database.load_demo();
        application = database.connect_as_application();
        ASSERT_GT(application, 0);
    }
    // A handle counts as open when it is above zero, so a SetUp that failed before or during the
    // connect leaves nothing to close. TearDown runs before the members are destroyed, so the
    // connection is gone before database is.
    void TearDown() override {
        if (application > 0) orv_mysql_close(application);
    }

    // Opens a session for an employee and returns its token, which the procedures take to know who
    // is calling. EXPECT stands here because a gtest ASSERT returns without a value and so cannot
    // be used in a function that returns one; after a failed login the test goes on with whatever
    // token came back.
    QByteArray log_in(const QString& account) const {
        const accounts::LoginAnswer login =
            accounts::log_in(application, account, QStringLiteral("demo") + account, QStringLiteral("10.0.0.7"));
        EXPECT_EQ(login.outcome, accounts::LoginOutcome::accepted) << qPrintable(account);
        return login.token;
    }

    // What a window gets from its host: the connection, the account and a session. A new login is
    // made at each call, so windows meant to share a session must share one context.
    module_kit::ModuleContext context(const QString& account) const { return {application, account, log_in(account)}; }

    // Gives 0 when no client has the name, which the register dialog's test uses to show that
    // nothing was stored.
    int client_id(const QString& name) const {
        return database.single(QStringLiteral("select id from clients where name = '%1'").arg(name)).toInt();
    }

    QString client_count() const { return database.single(QStringLiteral("select count(*) from clients")); }

    test_support::TestDatabase database;
    int32_t application = 0;
};

// Requirements already in their typed form, for calls that go straight to the store and so pass by
// check_client_input. Phone and wish are fixed; later tests recognise them by value when they
// check what was or was not overwritten.
ClientFields fields(const QString& name, const QString& deal, const QString& district, int rooms, double low,
                    double high) {
    return {name, QStringLiteral("13900009999"), deal, district, rooms, low, high, QStringLiteral("南北通透")};
}

// The four added clients are dated 100 to 103 hours back, which puts them behind the two demo
// renters and in a fixed order among themselves, so the lists can be compared in order. The C++
// literal with four backslashes reaches the server as two, which its string syntax reads as one.
TEST_F(ClientsModule, SearchFindsClientsByEachFilter) {
    // Names with the characters a statement or a LIKE pattern could take for its own.
    database.execute(
        QStringLiteral("insert into clients (name, phone, deal_type, district, created) values "
                       "('O''Neil', '010-1', '租', '', NOW() - INTERVAL 100 HOUR), ('五折50%', '010-2', '租', '', "
                       "NOW() - INTERVAL 101 HOUR), "
                       "('下划_线', '010-3', '租', '', NOW() - INTERVAL 102 HOUR), ('反\\\\斜', '010-4', '租', '', "
                       "NOW() - INTERVAL 103 HOUR)"));
    // A filter with the text alone; fields left at their defaults do not narrow the search.
    const auto with_text = [](const char* text) {
        ClientFilter filter;
        filter.text = QString::fromUtf8(text);
        return filter;
    };
    ClientFilter renting_clients;
    renting_clients.deal_type = renting;
    ClientFilter in_binjiang;
    in_binjiang.district = QStringLiteral("滨江区");
    // Put between quotes unescaped, this would close the literal and add a condition that is true
    // for all rows. Quoted properly it is the name of a district nobody asked for, and the case
    // expects no clients.
    ClientFilter injected;
    injected.district = QStringLiteral("西湖区' or '1'='1");
    ClientFilter three_rooms;
    three_rooms.rooms = 3;
    // The price goes with a deal type because the amounts have different units: 200 is 200万 to a
    // buyer but would be 200元/月 to a renter.
    ClientFilter can_pay_200;
    can_pay_200.deal_type = buying;
    can_pay_200.price = 200;
    // Starts from the filter above and adds the rooms. Of the seven buyers who can pay 200, one is
    // left, which shows that the conditions are joined with "and".
    ClientFilter combined = can_pay_200;
    combined.rooms = 2;
    const struct {
        ClientFilter filter;
        QStringList names;  // newest first
    } cases[] = {
        {with_text("陈"), {QStringLiteral("陈先生")}},
        {with_text("13900002004"), {QStringLiteral("赵女士")}},
        {with_text("O'Neil"), {QStringLiteral("O'Neil")}},
        {with_text("%"), {QStringLiteral("五折50%")}},
        {with_text("_"), {QStringLiteral("下划_线")}},
        {with_text("\\"), {QStringLiteral("反\\斜")}},
        {with_text("' or 1=1 -- "), {}},
        {renting_clients,
         {QStringLiteral("赵女士"), QStringLiteral("吴先生"), QStringLiteral("O'Neil"), QStringLiteral("五折50%"),
          QStringLiteral("下划_线"), QStringLiteral("反\\斜")}},
        {in_binjiang, {QStringLiteral("陈先生")}},
        {injected, {}},
        {three_rooms, {QStringLiteral("陈先生"), QStringLiteral("冯女士")}},
        {can_pay_200,
         {QStringLiteral("陈先生"), QStringLiteral("刘女士"), QStringLiteral("王先生"), QStringLiteral("孙先生"),
          QStringLiteral("郑女士"), QStringLiteral("钱先生"), QStringLiteral("冯女士")}},
        {combined, {QStringLiteral("刘女士")}},
    };
    for (const auto& c : cases) {
        // An empty optional and an empty list are different answers. The text "' or 1=1 -- " has
        // to give a statement that runs and finds nobody; a statement that failed would stop the
        // test here instead of passing for no result.
        const std::optional<std::vector<ClientRecord>> found = search_clients(application, c.filter);
        ASSERT_TRUE(found.has_value()) << qPrintable(
            search_statement(c.filter, platform::mysql::connection_quote(application)));
        QStringList names;
        for (const ClientRecord& client : *found) names << client.fields.name;
        // Comparing whole lists checks the order as well as the names. On failure the statement is
        // built again with the connection's own quoting, so it can be read as the server would get
        // it.
        EXPECT_EQ(names, c.names) << qPrintable(
            search_statement(c.filter, platform::mysql::connection_quote(application)));
    }
}

TEST_F(ClientsModule, MatchingListsListingsOnOfferWithinTheRequirements) {
    // The demo listings go first, so T1 to T9 are all there is to match and each expected list is
    // complete.
    database.execute(QStringLiteral("delete from house_listings"));
    database.execute(QStringLiteral(
        "insert into house_listings (listing_code, district, address, layout, rooms, deal_type, price, status) values "
        "('T1', '滨江区', 'a', '3室', 3, '出售', 300.00, '在售'), ('T2', '滨江区', 'b', '3室', 3, '出售', 300.01, "
        "'在售'), "
        "('T3', '滨江区', 'c', '2室', 2, '出售', 200, '在售'), ('T4', '西湖区', 'd', '3室', 3, '出售', 250, '在售'), "
        "('T5', '滨江区', 'e', '3室', 3, '出售', 250, '已成交'), ('T6', '滨江区', 'f', '3室', 3, '出租', 2800, "
        "'在售'), "
        "('T7', '高新区', 'g', '1室', 1, '出租', 3000, '在售'), ('T8', '高新区', 'h', '1室', 1, '出租', 3000, "
        "'已预订'), "
        "('T9', '西湖''区', 'i', '2室', 2, '出售', 100, '在售')"));
    // Traced for "a" (滨江区, 3 rooms, up to 300): T2 is 0.01 too dear, T3 has 2 rooms, T4 lies
    // elsewhere, T5 is sold and T6 is to let, which leaves T1 exactly on the limit. An empty
    // district and zeros ask for nothing, so "d" gets the five listings for sale that are still on
    // offer. A lower budget counts too: 2900 in "f" drops T6 at 2800.
    const struct {
        ClientFields requirements;
        QStringList codes;  // cheapest first
    } cases[] = {
        {fields(QStringLiteral("a"), buying, QStringLiteral("滨江区"), 3, 0, 300), {QStringLiteral("T1")}},
        {fields(QStringLiteral("b"), buying, QStringLiteral("滨江区"), 0, 0, 300),
         {QStringLiteral("T3"), QStringLiteral("T1")}},
        {fields(QStringLiteral("c"), buying, QString(), 3, 250, 300), {QStringLiteral("T4"), QStringLiteral("T1")}},
        {fields(QStringLiteral("d"), buying, QString(), 0, 0, 0),
         {QStringLiteral("T9"), QStringLiteral("T3"), QStringLiteral("T4"), QStringLiteral("T1"),
          QStringLiteral("T2")}},
        {fields(QStringLiteral("e"), renting, QStringLiteral("高新区"), 1, 0, 3000), {QStringLiteral("T7")}},
        {fields(QStringLiteral("f"), renting, QString(), 0, 2900, 0), {QStringLiteral("T7")}},
        {fields(QStringLiteral("g"), buying, QStringLiteral("西湖'区"), 0, 0, 0), {QStringLiteral("T9")}},
        {fields(QStringLiteral("h"), buying, QStringLiteral("城东区"), 0, 0, 0), {}},
    };
    for (const auto& c : cases) {
        const std::optional<std::vector<MatchedListing>> found = matching_listings(application, c.requirements);
        // Built for the failure messages; matching_listings takes the requirements themselves.
        const QString sql = match_statement(c.requirements, platform::mysql::connection_quote(application));
        ASSERT_TRUE(found.has_value()) << qPrintable(sql);
        QStringList codes;
        for (const MatchedListing& listing : *found) codes << listing.code;
        EXPECT_EQ(codes, c.codes) << qPrintable(sql);
    }
}

// One client is taken through its whole life, so the steps depend on their order: the id comes
// from the registration, the version from the saves before, and the last searches look for the one
// follow-up that was accepted.
TEST_F(ClientsModule, RegisterEditAndFollowUpGoThroughTheProcedures) {
    const QByteArray token = log_in(QStringLiteral("1003"));
    // The store's changes answer with text: empty when done, otherwise the refusal to show the
    // user.
    ASSERT_EQ(register_client(application, token,
                              fields(QStringLiteral("林小姐"), renting, QStringLiteral("高新区"), 1, 2000, 3500)),
              QString());
    const int id = client_id(QStringLiteral("林小姐"));
    ASSERT_GT(id, 0);
    std::optional<ClientRecord> read = read_client(application, id);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->agent_name, QStringLiteral("张伟"));  // the session's employee, 1003
    // A new client starts at version 0 and each accepted save adds one. A form must send back the
    // version it read.
    EXPECT_EQ(read->version, 0);
    EXPECT_EQ(read->fields.deal_type, renting);
    EXPECT_EQ(read->fields.rooms, 1);
    EXPECT_DOUBLE_EQ(read->fields.budget_max, 3500);

    // Two forms read version 0; the first save wins, the second is refused and changes nothing.
    ClientFields first = read->fields;
    first.phone = QStringLiteral("13911112222");
    // The two forms change different fields, phone and wish. The second is still refused, because
    // the version belongs to the whole client and not to single fields; saving it would put the
    // old phone back.
    ClientFields second = read->fields;
    second.wish = QStringLiteral("要带车位");
    EXPECT_EQ(update_client(application, token, id, 0, first), QString());
    EXPECT_EQ(update_client(application, token, id, 0, second),
              QStringLiteral("该客户已被其他人修改，请关闭后重新打开。"));
    read = read_client(application, id);
    // 1 and not 2: the refused save did not count. The wish is still the text that fields() gave
    // at registration.
    EXPECT_EQ(read->version, 1);
    EXPECT_EQ(read->fields.phone, QStringLiteral("13911112222"));
    EXPECT_EQ(read->fields.wish, QStringLiteral("南北通透"));
    // A client that is not there has its own answer, so the user is not told to reopen something
    // that is gone.
    EXPECT_EQ(update_client(application, token, 999999, 0, second), QStringLiteral("该客户已不存在。"));

    const QDate today = QDate::currentDate();
    // Yesterday is allowed, tomorrow is not, and a note of spaces counts as empty. Of these four
    // calls just the first stores anything, which is why exactly one follow-up is expected below.
    EXPECT_EQ(add_follow_up(application, token, id, today.addDays(-1), QStringLiteral("电话沟通，O'Neil 介绍")),
              QString());
    EXPECT_EQ(add_follow_up(application, token, id, today.addDays(1), QStringLiteral("明天")),
              QStringLiteral("跟进日期不能晚于今天。"));
    EXPECT_EQ(add_follow_up(application, token, id, today, QStringLiteral("  ")), QStringLiteral("请填写跟进内容。"));
    EXPECT_EQ(add_follow_up(application, token, 999999, today, QStringLiteral("无此客户")),
              QStringLiteral("该客户已不存在。"));
    FollowUpFilter filter;
    filter.client_id = id;
    const std::optional<std::vector<FollowUp>> follow_ups = read_follow_ups(application, filter);
    ASSERT_TRUE(follow_ups.has_value());
    ASSERT_EQ(follow_ups->size(), 1u);
    EXPECT_EQ(follow_ups->front().date, today.addDays(-1).toString(Qt::ISODate));
    EXPECT_EQ(follow_ups->front().employee_name, QStringLiteral("张伟"));
    EXPECT_EQ(follow_ups->front().note, QStringLiteral("电话沟通，O'Neil 介绍"));
    // The follow-ups of all clients find it by the client's name and by the note, and leave it out
    // before its day.
    filter = {};
    // With the filter reset there is no client id, so the search runs over all clients. "林小" is
    // found in the client's name and "O'Neil" in the note.
    filter.text = QStringLiteral("林小");
    EXPECT_EQ(read_follow_ups(application, filter)->size(), 1u);
    filter.text = QStringLiteral("O'Neil");
    EXPECT_EQ(read_follow_ups(application, filter)->size(), 1u);
    // The text stays from the step before, so the date alone makes the follow-up disappear: it is
    // dated yesterday.
    filter.since = today;
    EXPECT_EQ(read_follow_ups(application, filter)->size(), 0u);
}

// The values go to the procedures without passing the form's check, so the refusals are the
// database's own. They hold for any caller, whatever its form lets through.
TEST_F(ClientsModule, TheDatabaseRefusesValuesThatMakeNoSense) {
    const QByteArray token = log_in(QStringLiteral("1003"));
    // Each row breaks one rule with the other values in order: a blank name, a deal type other
    // than the two, 21 rooms where 20 is the most, a negative budget, and 300 to 200.
    const struct {
        ClientFields fields;
        const char* refusal;
    } cases[] = {
        {fields(QStringLiteral(" "), buying, QString(), 0, 0, 0), "请填写客户姓名。"},
        {fields(QStringLiteral("甲"), QStringLiteral("卖"), QString(), 0, 0, 0), "交易类型只能是“买”或“租”。"},
        {fields(QStringLiteral("乙"), buying, QString(), 21, 0, 0), "居室数应在0到20之间。"},
        {fields(QStringLiteral("丙"), buying, QString(), 0, -1, 0), "预算不能为负数。"},
        {fields(QStringLiteral("丁"), buying, QString(), 0, 300, 200), "预算上限不能低于下限。"},
    };
    const QString before = client_count();
    for (const auto& c : cases) {
        EXPECT_EQ(register_client(application, token, c.fields), QString::fromUtf8(c.refusal));
        // Version 0 is right in every round as long as the refusals before it changed nothing. If
        // one update went through, the next would be told of a changed version and fail here.
        EXPECT_EQ(update_client(application, token, client_id(QStringLiteral("陈先生")), 0, c.fields),
                  QString::fromUtf8(c.refusal));
    }
    EXPECT_EQ(client_count(), before);
    // The count above shows that no registration got in, but an update leaves it as it is. The
    // version would show one.
    EXPECT_EQ(database.single(QStringLiteral("select version from clients where name = '陈先生'")),
              QStringLiteral("0"));
}

TEST_F(ClientsModule, AnEmployeeWithoutClientManagementIsRefusedAndNothingChanges) {
    const QByteArray token = log_in(QStringLiteral("1020"));  // 财务部: no 客户管理
    const int id = client_id(QStringLiteral("陈先生"));
    const QString before = client_count();
    const QString follow_ups = database.single(QStringLiteral("select count(*) from client_follow_ups"));
    // Values the procedures would accept from an employee with the right, so the refusal can have
    // no other cause.
    const ClientFields changed = fields(QStringLiteral("陈先生"), buying, QString(), 0, 0, 0);
    // Each procedure asks for a right of its own: registering needs 客户登记, editing needs 客户查询 and a
    // follow-up needs 客户跟进.
    EXPECT_EQ(register_client(application, token, changed), QStringLiteral("没有“客户登记”的权限，请与管理员联系。"));
    EXPECT_EQ(update_client(application, token, id, 0, changed),
              QStringLiteral("没有“客户查询”的权限，请与管理员联系。"));
    EXPECT_EQ(add_follow_up(application, token, id, QDate::currentDate(), QStringLiteral("x")),
              QStringLiteral("没有“客户跟进”的权限，请与管理员联系。"));
    EXPECT_EQ(client_count(), before);
    EXPECT_EQ(database.single(QStringLiteral("select count(*) from client_follow_ups")), follow_ups);
    // Version and phone run together: "0" and "13900002001" give "013900002001". The refused edit
    // carried another phone, so it would show in both parts.
    EXPECT_EQ(database.single(QStringLiteral("select concat(version, phone) from clients where id = %1").arg(id)),
              QStringLiteral("013900002001"));
}

// The windows give their widgets object names, and the tests reach them by these. findChild also
// looks through nested children and wants the type to fit, so a name on another kind of widget is
// not found. A missing one is reported by name before the caller uses the null pointer.
template <typename T>
T* named(QWidget& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST_F(ClientsModule, TheRegisterDialogNamesAFaultyFieldThenRegisters) {
    // Must exist before the first click: a message box is modal and would hold the test until
    // somebody closed it. It keeps the boxes it has answered in seen(), in the order they came.
    MessageBoxAnswerer answerer;
    RegisterDialog dialog(context(QStringLiteral("1003")));
    named<QLineEdit>(dialog, "姓名")->setText(QStringLiteral("钟先生"));
    QComboBox* deal = named<QComboBox>(dialog, "交易类型");
    // Chosen by the value behind the entry, so the test does not depend on the shown text or its
    // position. The unit label has to follow at once, since it tells the user how the budget will
    // be read.
    deal->setCurrentIndex(deal->findData(renting));
    EXPECT_EQ(named<QLabel>(dialog, "预算单位")->text(), QStringLiteral("元/月"));
    // A district may be typed freely; setEditText works on an editable box and does nothing on
    // another.
    named<QComboBox>(dialog, "区域")->setEditText(QStringLiteral("城南区"));
    named<QSpinBox>(dialog, "居室")->setValue(2);
    named<QLineEdit>(dialog, "预算下限")->setText(QStringLiteral("4000"));
    named<QLineEdit>(dialog, "预算上限")->setText(QStringLiteral("3000"));
    // click() runs the connected code before it returns, so the outcome can be checked on the next
    // line without showing the dialog or running an event loop.
    named<QPushButton>(dialog, "登记")->click();
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_TRUE(answerer.seen()[0].text.contains(QStringLiteral("“预算上限”"))) << qPrintable(answerer.seen()[0].text);
    EXPECT_EQ(client_id(QStringLiteral("钟先生")), 0);
    // After a fault the dialog stays open for correction, with the other entries kept: the next
    // step changes one field and registers.
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    named<QLineEdit>(dialog, "预算上限")->setText(QStringLiteral("5000"));
    named<QPushButton>(dialog, "登记")->click();
    ASSERT_EQ(answerer.seen().size(), 2u);
    EXPECT_EQ(answerer.seen()[1].text, QStringLiteral("客户“钟先生”已登记。"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // One string for the whole row. The budgets come back with two decimals, as the column stores
    // them, and the agent is the employee logged in, whom the form did not ask for.
    EXPECT_EQ(
        database.single(QStringLiteral("select concat_ws('|', deal_type, district, rooms, budget_min, budget_max, "
                                       "agent) from clients where name = '钟先生'")),
        QStringLiteral("租|城南区|2|4000.00|5000.00|1003"));
}

TEST_F(ClientsModule, TwoDetailsWindowsOnOneClientNeverLoseAChangeSilently) {
    const module_kit::ModuleContext session = context(QStringLiteral("1003"));
    const std::optional<ClientRecord> client = read_client(application, client_id(QStringLiteral("陈先生")));
    ASSERT_TRUE(client.has_value());
    MessageBoxAnswerer answerer;
    // Both windows are built from the same record and so hold version 0 before either saves.
    ClientDetailsDialog first(session, *client);
    ClientDetailsDialog second(session, *client);
    named<QLineEdit>(first, "电话")->setText(QStringLiteral("13900003333"));
    named<QPushButton>(first, "保存修改")->click();
    named<QLineEdit>(second, "其他要求")->setText(QStringLiteral("要带电梯"));
    named<QPushButton>(second, "保存修改")->click();
    ASSERT_EQ(answerer.seen().size(), 2u);
    EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("已保存。"));
    EXPECT_EQ(answerer.seen()[1].text, QStringLiteral("该客户已被其他人修改，请关闭后重新打开。"));
    // The phone is the first window's, the wish is still the stored one and the version went up
    // once. The second window's text was refused with a message and did not overwrite anything.
    EXPECT_EQ(
        database.single(
            QStringLiteral("select concat_ws('|', phone, wish, version) from clients where id = %1").arg(client->id)),
        QStringLiteral("13900003333|学区优先|1"));
    // The first window goes on from the version it saved.
    named<QLineEdit>(first, "其他要求")->setText(QStringLiteral("要带电梯"));
    // Works because the window took over version 1 after its own save. Still sending 0, it would
    // be refused just as the second window was.
    named<QPushButton>(first, "保存修改")->click();
    EXPECT_EQ(answerer.seen().back().text, QStringLiteral("已保存。"));
    EXPECT_EQ(database.single(
                  QStringLiteral("select concat_ws('|', wish, version) from clients where id = %1").arg(client->id)),
              QStringLiteral("要带电梯|2"));
}

TEST_F(ClientsModule, TheDetailsWindowShowsFollowUpsAndMatchingListings) {
    const std::optional<ClientRecord> client = read_client(application, client_id(QStringLiteral("陈先生")));
    ASSERT_TRUE(client.has_value());
    // Has to run before the window is built, because the matches are read straight after that and
    // a listing not on offer is left out.
    database.execute(QStringLiteral("update house_listings set status = '在售' where listing_code = 'FY2410'"));
    ClientDetailsDialog dialog(context(QStringLiteral("1003")), *client);
    EXPECT_EQ(named<QLabel>(dialog, "跟进记录_条数")->text(), QStringLiteral("共 1 条"));
    // 滨江区, 3 bedrooms, up to 300万: FY2410 (249.4万); FY2415 costs 342万, FY2405 has one bedroom.
    auto* matches = named<QTableWidget>(dialog, "匹配房源");
    // An ASSERT, because item() gives a null pointer for a cell that is not there.
    ASSERT_EQ(matches->rowCount(), 1);
    EXPECT_EQ(matches->item(0, 0)->text(), QStringLiteral("FY2410"));
    EXPECT_EQ(named<QLabel>(dialog, "匹配房源_条数")->text(), QStringLiteral("共 1 条"));
}

TEST_F(ClientsModule, TheSearchWindowFiltersCountsAndSortsByValue) {
    ClientSearchDialog dialog(context(QStringLiteral("1003")));
    auto* table = named<QTableWidget>(dialog, "客户列表");
    // All ten demo clients are listed on opening, before any search is asked for.
    EXPECT_EQ(table->rowCount(), 10);
    EXPECT_EQ(named<QLabel>(dialog, "客户列表_条数")->text(), QStringLiteral("共 10 条"));
    // The budget column sorts by amount, not by its text (where "800万以内" would come last).
    table->sortItems(5, Qt::DescendingOrder);
    // The bare amounts are compared, without regard to the unit: a renter's 5000 comes above all
    // budgets in 万, and 150 is the lowest. Sorting moves the rows, so the item is fetched again
    // each time.
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("赵女士"));  // 5000元/月
    table->sortItems(5, Qt::AscendingOrder);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("周女士"));  // 150万
    QComboBox* deal = named<QComboBox>(dialog, "交易类型");
    deal->setCurrentIndex(deal->findData(renting));
    named<QPushButton>(dialog, "查询")->click();
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(named<QLabel>(dialog, "客户列表_条数")->text(), QStringLiteral("共 2 条"));

    MessageBoxAnswerer answerer;
    named<QLineEdit>(dialog, "可接受价格")->setText(QStringLiteral("三千"));
    named<QPushButton>(dialog, "查询")->click();
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_TRUE(answerer.seen()[0].text.contains(QStringLiteral("“可接受价格”")));
    // A faulty price stops the search before it runs, and the table keeps the two renters of the
    // last good search.
    EXPECT_EQ(table->rowCount(), 2);
}

}  // namespace
