// Changes of listings through the procedures, as the application credential calls them: register,
// edit, status change with its follow-up, follow-ups and viewings; the version check between two
// forms; the rights the database checks; what a refused change leaves behind (nothing).
#include <gtest/gtest.h>

#include <QDate>

#include "house_listings_support.h"
#include "listing_store.h"

using namespace house_listings;

namespace house_listing_tests {
namespace {

// A listing that passes all the checks, so a test spoils or varies one thing at a time. The price
// goes with the deal type, 5200 a month to let or 368.5万 for sale. Area and price are text, as a
// form holds them.
ListingFields new_listing(const QString& code, const QString& deal_type = QStringLiteral("出售")) {
    return {code,
            QStringLiteral("滨江区"),
            QStringLiteral("江南大道88号3-501"),
            3,
            2,
            QStringLiteral("118.6"),
            deal_type,
            deal_type == QStringLiteral("出租") ? QStringLiteral("5200") : QStringLiteral("368.5")};
}

// Connection, database and the sessions of sales, administrator and no_right come from the base
// fixture; the tests differ in whose session they pass.
class ListingChanges : public ListingsTest {
protected:
    // The argument follows "from" as it stands, so it can bring a where clause along, as in
    // count("house_listings where listing_code = 'FY5002'").
    QString count(const QString& table) const { return database.single("select count(*) from " + table); }
};

TEST_F(ListingChanges, ARegisteredListingIsOnSaleWithTheCallerAsAgentAndItsCodeStaysUnique) {
    int id = 0;
    // The new row's id comes back through the last argument; the empty text means success.
    ASSERT_EQ(register_listing(connection, sales, new_listing(QStringLiteral("FY5001"), QStringLiteral("出租")), id),
              QString());
    ASSERT_GT(id, 0);
    const std::optional<Listing> stored = read_listing(connection, id);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->code, QStringLiteral("FY5001"));
    // Built from the 3 rooms and 2 halls of the form. The room count is stored beside it as a
    // number, which the search can compare.
    EXPECT_EQ(stored->layout, QStringLiteral("3室2厅"));
    EXPECT_EQ(stored->rooms, 3);
    EXPECT_EQ(stored->deal_type, QStringLiteral("出租"));
    EXPECT_EQ(stored->price, QStringLiteral("5200.00"));
    EXPECT_EQ(stored->status, QStringLiteral("在售"));
    EXPECT_EQ(stored->agent, QStringLiteral("1003"));
    // The way back into a form undoes the storage format: "5200.00" is "5200" again and "3室2厅" is
    // split into 3 and 2. Without that, a listing opened and saved unchanged would differ from
    // what was typed.
    EXPECT_EQ(fields_of(*stored), new_listing(QStringLiteral("FY5001"), QStringLiteral("出租")));

    int again = 0;
    // FY5001 was registered to let and is now tried for sale: a code is unique over both deal
    // types, not within one.
    EXPECT_EQ(register_listing(connection, sales, new_listing(QStringLiteral("FY5001")), again),
              QStringLiteral("房源编号“FY5001”已存在，请换一个编号。"));
    EXPECT_EQ(register_listing(connection, sales, new_listing(QStringLiteral("FY2401")), again),
              QStringLiteral("房源编号“FY2401”已存在，请换一个编号。"));
    EXPECT_EQ(count("house_listings where listing_code like 'FY5%'"), QStringLiteral("1"));
}

TEST_F(ListingChanges, TheDatabaseRefusesWhatAFormWouldHaveCaught) {
    // Each change spoils one field of a valid listing. The functions work on a new copy in each
    // round, so no fault is carried into the next case.
    const struct {
        std::function<void(ListingFields&)> change;
        const char* refusal;
    } cases[] = {
        {[](ListingFields& f) { f.code = QStringLiteral(" "); }, "请填写“房源编号”。"},
        {[](ListingFields& f) { f.address.clear(); }, "请填写“地址”。"},
        {[](ListingFields& f) { f.price = QStringLiteral("-1"); }, "“价格”必须大于零。"},
        {[](ListingFields& f) { f.area = QStringLiteral("0"); }, "“面积”必须大于零。"},
        {[](ListingFields& f) { f.deal_type = QStringLiteral("典当"); }, "“类型”只能是出售或出租。"},
    };
    for (const auto& c : cases) {
        ListingFields fields = new_listing(QStringLiteral("FY5002"));
        c.change(fields);
        int id = 0;
        // Called straight through the store, without listing_fields_problem, and with the
        // administrator's session, so what is refused is the value and not the right.
        EXPECT_EQ(register_listing(connection, administrator, fields, id), QString::fromUtf8(c.refusal));
    }
    EXPECT_EQ(count("house_listings where listing_code = 'FY5002'"), QStringLiteral("0"));
}

TEST_F(ListingChanges, TwoFormsOfTheSameVersionCannotBothSave) {
    const int id = id_of(QStringLiteral("FY2405")).toInt();
    // Both copies are read before either is saved, as with two open forms, and so carry the same
    // version.
    const std::optional<Listing> first = read_listing(connection, id);
    const std::optional<Listing> second = read_listing(connection, id);
    ASSERT_TRUE(first && second);
    ListingFields mine = fields_of(*first);
    mine.price = QStringLiteral("155");
    ListingFields theirs = fields_of(*second);
    theirs.address = QStringLiteral("金色家园1-1903");
    ASSERT_EQ(edit_listing(connection, sales, id, first->version, mine), QString());
    // The later save loses even though it changes another field and comes from the administrator:
    // the version decides, not the person or the field.
    EXPECT_EQ(edit_listing(connection, administrator, id, second->version, theirs),
              QStringLiteral("该房源已被其他人修改，请关闭后重新打开。"));
    // So is a status change of the old version; the first save stands.
    EXPECT_EQ(change_listing_status(connection, administrator, id, second->version, QStringLiteral("下架"), QString()),
              QStringLiteral("该房源已被其他人修改，请关闭后重新打开。"));
    EXPECT_EQ(column_of("FY2405", "price"), QStringLiteral("155.00"));
    EXPECT_EQ(column_of("FY2405", "address"), QStringLiteral("金色家园1-1902"));
    EXPECT_EQ(column_of("FY2405", "status"), QStringLiteral("在售"));
    // One step for the one save that was accepted; the two refused changes did not count.
    EXPECT_EQ(column_of("FY2405", "version"), QString::number(first->version + 1));
    // Read again, the second form saves.
    EXPECT_EQ(edit_listing(connection, administrator, id, first->version + 1, theirs), QString());
    EXPECT_EQ(column_of("FY2405", "address"), QStringLiteral("金色家园1-1903"));
}

TEST_F(ListingChanges, AStatusChangeWritesItsFollowUpInTheSameChange) {
    const int id = id_of(QStringLiteral("FY2404")).toInt();  // a rental, migrated from 在租 to 在售
    // Used as the table for count() and again in the query for the newest entry, so both look at
    // the same listing.
    const QString follow_ups = QStringLiteral("listing_follow_ups where listing_id=%1").arg(id);
    const QString before = count(follow_ups);
    // The note is trimmed and put behind the change itself, giving "状态：在售 → 已成交；租客已签约". The
    // listing's row and this record belong together: a status never changes without its trace.
    ASSERT_EQ(change_listing_status(connection, sales, id, 0, QStringLiteral("已成交"), QStringLiteral(" 租客已签约 ")),
              QString());
    EXPECT_EQ(column_of("FY2404", "status"), QStringLiteral("已成交"));
    EXPECT_EQ(column_of("FY2404", "version"), QStringLiteral("1"));
    EXPECT_EQ(count(follow_ups), QString::number(before.toInt() + 1));
    // In MySQL a comparison gives 1 when true, so the middle "1" says that the follow-up is dated
    // today. The highest id is the newest entry.
    EXPECT_EQ(database.single("select concat(employee, '|', follow_date = curdate(), '|', note) from " + follow_ups +
                              " order by id desc limit 1"),
              QStringLiteral("1003|1|状态：在售 → 已成交；租客已签约"));
    // Refused changes write no follow-up either.
    EXPECT_EQ(change_listing_status(connection, sales, id, 1, QStringLiteral("已成交"), QString()),
              QStringLiteral("该房源已是“已成交”。"));
    EXPECT_EQ(change_listing_status(connection, sales, id, 1, QStringLiteral("在租"), QString()),
              QStringLiteral("“状态”只能是在售、已预订、已成交或下架。"));
    EXPECT_EQ(change_listing_status(connection, sales, 99999, 0, QStringLiteral("下架"), QString()),
              QStringLiteral("该房源已不存在。"));
    EXPECT_EQ(count(follow_ups), QString::number(before.toInt() + 1));
    EXPECT_EQ(column_of("FY2404", "version"), QStringLiteral("1"));
}

TEST_F(ListingChanges, FollowUpsAndViewingsAreTheCallersAndChecked) {
    const int id = id_of(QStringLiteral("FY2410")).toInt();
    const QDate today = QDate::currentDate();
    const QString client = database.single("select id from clients where name='陈先生'");
    ASSERT_EQ(add_follow_up(connection, sales, id, today.addDays(-1), QStringLiteral("业主降价5万")), QString());
    // A viewing names its client by id. An id of 0 stands for a viewer who is not registered and
    // is stored as NULL, which the query below shows as "-"; any other id must exist, as the
    // refusal for 99999 shows.
    ASSERT_EQ(add_viewing(connection, sales, id, today, client.toInt(), QStringLiteral("满意")), QString());
    ASSERT_EQ(add_viewing(connection, sales, id, today, 0, QStringLiteral("路人看房")), QString());
    EXPECT_EQ(database.single(
                  QStringLiteral("select concat(employee, '|', follow_date = curdate() - interval 1 day, "
                                 "'|', note) from listing_follow_ups where listing_id=%1 order by id desc limit 1")
                      .arg(id)),
              QStringLiteral("1003|1|业主降价5万"));
    // Ordering by id inside group_concat keeps the entries in the order they were made, and the
    // date leaves out viewings of other days.
    EXPECT_EQ(database.single(QStringLiteral("select group_concat(concat(employee, '|', ifnull(client_id, '-'), '|', "
                                             "feedback) order by id) from listing_viewings where listing_id=%1 and "
                                             "viewing_date=curdate()")
                                  .arg(id)),
              QStringLiteral("1003|%1|满意,1003|-|路人看房").arg(client));
    EXPECT_EQ(column_of("FY2410", "version"), QStringLiteral("0"));  // records do not change the listing

    // Taken after the three accepted entries and compared again at the end, so the refusals
    // between must leave both tables as they are.
    const QString records = count("listing_follow_ups") + "/" + count("listing_viewings");
    EXPECT_EQ(add_follow_up(connection, sales, id, today.addDays(1), QStringLiteral("明天")),
              QStringLiteral("“日期”不能为空，也不能晚于今天。"));
    EXPECT_EQ(add_follow_up(connection, sales, id, today, QStringLiteral("  ")), QStringLiteral("请填写“跟进内容”。"));
    EXPECT_EQ(add_follow_up(connection, sales, 99999, today, QStringLiteral("无")), QStringLiteral("该房源已不存在。"));
    EXPECT_EQ(add_viewing(connection, sales, id, today, 99999, QStringLiteral("满意")),
              QStringLiteral("所选客户已不存在。"));
    EXPECT_EQ(add_viewing(connection, sales, id, today, 0, QString()), QStringLiteral("请填写“客户反馈”。"));
    EXPECT_EQ(count("listing_follow_ups") + "/" + count("listing_viewings"), records);
}

TEST_F(ListingChanges, AnEmployeeWithoutTheRightChangesNothing) {
    const int id = id_of(QStringLiteral("FY2401")).toInt();
    // Counts alone would miss an edit or a status change, which add no listing. The sum of the
    // versions goes up with either, so any of the changes tried here would show.
    const QString fingerprint_sql = QStringLiteral(
        "select concat((select count(*) from house_listings), '/', (select sum(version) from house_listings), '/', "
        "(select count(*) from listing_follow_ups), '/', (select count(*) from listing_viewings))");
    const QString before = database.single(fingerprint_sql);
    int new_id = 0;
    const QDate today = QDate::currentDate();
    ListingFields fields = fields_of(*read_listing(connection, id));
    fields.price = QStringLiteral("1");
    // The calls run while this table is being filled, from top to bottom, and the loop afterwards
    // just compares the answers. The state to compare with must therefore be read before this
    // point.
    const struct {
        QString refusal;
        // The function whose right is missing. Registering asks for a different one by deal type,
        // so both types are tried; editing and changing the status share 房源查询.
        const char* function;
    } cases[] = {
        {register_listing(connection, no_right, new_listing(QStringLiteral("FY5003")), new_id), "出售房源登记"},
        {register_listing(connection, no_right, new_listing(QStringLiteral("FY5003"), QStringLiteral("出租")), new_id),
         "出租房源登记"},
        {edit_listing(connection, no_right, id, 0, fields), "房源查询"},
        {change_listing_status(connection, no_right, id, 0, QStringLiteral("下架"), QString()), "房源查询"},
        {add_follow_up(connection, no_right, id, today, QStringLiteral("无权")), "房源跟进记录"},
        {add_viewing(connection, no_right, id, today, 0, QStringLiteral("无权")), "带看记录"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.refusal, QStringLiteral("没有“%1”的权限，请与管理员联系。").arg(QString::fromUtf8(c.function)));
    // A token that no login gave out is answered as an invalid session, before any question of
    // rights.
    EXPECT_EQ(edit_listing(connection, QByteArray(64, 'f'), id, 0, fields),
              QStringLiteral("会话无效或已过期，请重新登录。"));
    EXPECT_EQ(database.single(fingerprint_sql), before);
}

}  // namespace
}  // namespace house_listing_tests
