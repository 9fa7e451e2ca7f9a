// Finding listings and records: the statements for a table of filters (quotes, GBK text whose second
// byte is a backslash, LIKE's own characters) run on the demo data, and the checks of the forms.
#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>

#include "house_listings_support.h"
#include "listing_fields.h"
#include "listing_search.h"
#include "listing_store.h"

using namespace house_listings;

namespace house_listing_tests {
namespace {

// Adds listings for the difficult characters to the demo data: a quote in FY3001, a percent sign
// in FY3002 and an underscore in FY3003, with the GBK character in the last two.
class ListingSearch : public ListingsTest {
protected:
    // The base part comes first, since the insert needs its database with the demo data loaded.
    void SetUp() override {
        ListingsTest::SetUp();
        // 淺's second GBK byte is 0x5C, a backslash to a client that does not know the charset.
        database.execute(QStringLiteral(
            "insert into house_listings (listing_code, district, address, layout, rooms, area, deal_type, price, "
            "status, agent, listed) values "
            "('FY3001', '高新区', 'O''Brien路1号', '5室2厅', 5, 180, '出售', 520, '在售', '1003', now() - interval 200 "
            "hour),"
            "('FY3002', '城东区', '淺水湾5A1座（50%产权）', '6室3厅', 6, 260, '出售', 880, '下架', '1003', now() - "
            "interval 201 hour),"
            "('FY3003', '城东区', '淺水湾5_1座', '2室1厅', 2, 70, '出租', 2500, '在售', '1003', now() - interval 202 "
            "hour)"));
    }

    // The codes are sorted, so the cases can list them in plain order and do not depend on when a
    // listing was entered. A search that fails is reported here and gives an empty list, so it
    // cannot pass for a case that expects nothing.
    QStringList codes(const ListingFilter& filter) const {
        const auto listings = find_listings(connection, filter);
        EXPECT_TRUE(listings.has_value());
        QStringList found;
        if (listings)
            for (const Listing& listing : *listings) found << listing.code;
        found.sort();
        return found;
    }
};

// Starts from an empty filter and lets the function set fields in it, which allows a filter to be
// written inside the table of cases.
ListingFilter with(const std::function<void(ListingFilter&)>& set) {
    ListingFilter filter;
    set(filter);
    return filter;
}

TEST_F(ListingSearch, EachFilterFindsWhatItNamesAndNoMore) {
    // The pairs to compare: rooms = 4 wants exactly four, while rooms_or_more takes in the five
    // and six rooms of FY3001 and FY3002. As a wildcard "5_1" would also find the "5A1" of FY3002,
    // and "5%1" would find both it and "5_1"; taken literally, the first finds FY3003 and the
    // second nothing.
    const struct {
        const char* what;
        ListingFilter filter;
        QStringList expected;
    } cases[] = {
        {"district",
         with([](ListingFilter& f) { f.district = QStringLiteral("西湖区"); }),
         {"FY2401", "FY2406", "FY2411", "FY2416"}},
        {"deal type",
         with([](ListingFilter& f) { f.deal_type = QStringLiteral("出租"); }),
         {"FY2404", "FY2408", "FY2412", "FY2416", "FY3003"}},
        {"rooms", with([](ListingFilter& f) { f.rooms = 4; }), {"FY2403", "FY2408"}},
        {"rooms or more", with([](ListingFilter& f) { f.rooms = rooms_or_more; }), {"FY3001", "FY3002"}},
        {"sale price range",
         with([](ListingFilter& f) {
             // Set together with the bounds because sale prices are in 万元 and rents in 元/月;
             // without it both would be compared with the same numbers.
             f.deal_type = QStringLiteral("出售");
             f.min_price = 300;
             f.max_price = 379.23;  // the bounds count
         }),
         {"FY2403", "FY2406", "FY2411", "FY2415"}},
        {"rent at most",
         with([](ListingFilter& f) {
             f.deal_type = QStringLiteral("出租");
             // Of the five listings to let, FY2404 and FY2408 cost more and drop out.
             f.max_price = 3200;
         }),
         {"FY2412", "FY2416", "FY3003"}},
        {"status", with([](ListingFilter& f) { f.status = QStringLiteral("已预订"); }), {"FY2407", "FY2412"}},
        {"address part", with([](ListingFilter& f) { f.text = QStringLiteral("锦绣城"); }), {"FY2401", "FY2409"}},
        {"code part, any case, spaces around",
         with([](ListingFilter& f) { f.text = QStringLiteral(" fy241 "); }),
         {"FY2410", "FY2411", "FY2412", "FY2413", "FY2414", "FY2415", "FY2416"}},
        {"a quote", with([](ListingFilter& f) { f.text = QStringLiteral("O'Brien"); }), {"FY3001"}},
        {"a GBK text ending in 0x5C",
         with([](ListingFilter& f) { f.text = QStringLiteral("淺"); }),
         {"FY3002", "FY3003"}},
        {"_ matches itself only", with([](ListingFilter& f) { f.text = QStringLiteral("5_1"); }), {"FY3003"}},
        {"% matches itself only", with([](ListingFilter& f) { f.text = QStringLiteral("5%1"); }), {}},
        {"% in the text", with([](ListingFilter& f) { f.text = QStringLiteral("50%产权"); }), {"FY3002"}},
        {"an injection attempt", with([](ListingFilter& f) { f.text = QStringLiteral("' or '1'='1"); }), {}},
        {"all at once",
         with([](ListingFilter& f) {
             // All conditions must hold at once: the district alone finds four listings, and the
             // rest bring it down to one.
             f.district = QStringLiteral("西湖区");
             f.deal_type = QStringLiteral("出售");
             f.rooms = 1;
             f.min_price = 100;
             f.status = QStringLiteral("在售");
             f.text = QStringLiteral("御景");
         }),
         {"FY2406"}},
    };
    for (const auto& c : cases) EXPECT_EQ(codes(c.filter), c.expected) << c.what;
    // An empty filter excludes nothing: the 16 demo listings and the 3 added in SetUp.
    EXPECT_EQ(codes({}).size(), 19);
}

TEST_F(ListingSearch, EveryValueReachesTheStatementThroughTheLiteral) {
    ListingFilter filter;
    filter.district = QStringLiteral("西湖区");
    filter.deal_type = QStringLiteral("出售");
    filter.rooms = 2;
    filter.min_price = 1.5;
    filter.max_price = 300;
    filter.status = QStringLiteral("在售");
    filter.text = QStringLiteral("a'b");
    // The quoting is passed in as a function, so no connection is needed here. The marks stand
    // where the quotes would, and a value written into the statement by another way would lack
    // them.
    const QString sql = listing_search_sql(filter, [](const QString& value) { return "<<" + value + ">>"; });
    // Values are formatted before they are quoted: 1.5 becomes 1.50, and the text gets its two
    // percent signs inside the literal, not joined on outside it.
    for (const char* value : {"<<西湖区>>", "<<出售>>", "<<2>>", "<<1.50>>", "<<300.00>>", "<<在售>>", "<<%a'b%>>"})
        EXPECT_TRUE(sql.contains(QString::fromUtf8(value))) << value;
    EXPECT_EQ(sql.count(QStringLiteral("a'b")), 2);  // address and code, both inside the literal
    // The id settles the order of listings entered at the same moment, so the same search gives
    // the same order each time.
    EXPECT_TRUE(sql.endsWith(QStringLiteral("order by h.`listed` desc, h.`id` desc")));
}

TEST_F(ListingSearch, RecordsAreFoundByDateListingAndEmployee) {
    // Gives "code/employee" in the order the records were read, unsorted, unlike codes() above.
    const auto listing_codes = [&](RecordKind kind, const RecordFilter& filter) {
        QStringList found;
        const auto records = read_records(connection, kind, filter);
        EXPECT_TRUE(records.has_value());
        if (records)
            for (const RecordRow& record : *records) found << record.listing_code + "/" + record.employee;
        return found;
    };
    const QDate today = QDate::currentDate();
    // Demo follow-ups: FY2401 (1 and 4 days ago, 1004), FY2402 (2, 1005), FY2404 (1, 1009), FY2407 (3, 1015),
    // FY2412 (2, 1009); newest first.
    EXPECT_EQ(listing_codes(RecordKind::follow_ups, {today.addDays(-2), today, QString(), QString()}).size(), 4);
    EXPECT_EQ(listing_codes(RecordKind::follow_ups, {std::nullopt, std::nullopt, QStringLiteral("锦绣城5"), QString()}),
              (QStringList{"FY2401/1004", "FY2401/1004"}));
    // Employee 1009 has two follow-ups. The end date leaves out yesterday's on FY2404 and keeps
    // the one on FY2412.
    EXPECT_EQ(
        listing_codes(RecordKind::follow_ups, {std::nullopt, today.addDays(-2), QString(), QStringLiteral("1009")}),
        (QStringList{"FY2412/1009"}));
    // Viewings carry the client's name, or none for a viewer who is no registered client.
    const auto viewings = read_records(connection, RecordKind::viewings,
                                       {std::nullopt, std::nullopt, QStringLiteral("FY2402"), QString()});
    ASSERT_TRUE(viewings.has_value());
    ASSERT_EQ(viewings->size(), 1u);
    // A viewing without a client must still be found; it comes with an empty name instead of
    // dropping out of the list.
    EXPECT_EQ(viewings->front().client_name, QString());
    EXPECT_EQ(viewings->front().employee_name,
              database.single("select `姓名` from personnel_file where `员工编号`='1005'"));
    // The same records reached by the listing's id, with no search text.
    const auto of_listing = read_listing_records(connection, RecordKind::viewings, id_of("FY2401").toInt());
    ASSERT_TRUE(of_listing.has_value());
    ASSERT_EQ(of_listing->size(), 1u);
    EXPECT_EQ(of_listing->front().client_name, QStringLiteral("刘女士"));
}

TEST(ListingForms, TheFirstWrongFieldIsNamed) {
    const ListingFields good{QStringLiteral("FY5001"), QStringLiteral("西湖区"), QStringLiteral("文三路1号"), 2, 1,
                             QStringLiteral("88.5"),   QStringLiteral("出售"),   QStringLiteral("260")};
    // Each change spoils one field of the good listing, and the flag tells whether the code is
    // checked at all. The limits are tried just past their edge, as with 201 characters where 200
    // are allowed.
    const struct {
        std::function<void(ListingFields&)> change;
        bool new_listing;
        const char* problem;  // "" for none
    } cases[] = {
        {[](ListingFields&) {}, true, ""},
        {[](ListingFields& f) { f.code = QStringLiteral("  "); }, true, "请填写“房源编号”。"},
        {[](ListingFields& f) { f.code = QStringLiteral("  "); }, false, ""},  // an edit keeps its code
        {[](ListingFields& f) { f.code = QStringLiteral("FY 1"); }, true, "“房源编号”不能含空格，最多32个字符。"},
        {[](ListingFields& f) { f.district.clear(); }, true, "请填写“区域”。"},
        {[](ListingFields& f) { f.address = QString(201, QChar(u'路')); }, true, "“地址”最多200个字符。"},
        {[](ListingFields& f) { f.area.clear(); }, true, "请填写“面积”。"},
        {[](ListingFields& f) { f.area = QStringLiteral("八十"); }, true, "“面积”必须是大于零的数字（平方米）。"},
        {[](ListingFields& f) { f.area = QStringLiteral("0"); }, true, "“面积”必须是大于零的数字（平方米）。"},
        {[](ListingFields& f) { f.deal_type = QStringLiteral("出借"); }, true, "请选择“类型”：出售或出租。"},
        {[](ListingFields& f) { f.price = QStringLiteral("-3"); }, true, "“价格”必须是大于零的数字（万元）。"},
        {[](ListingFields& f) {
             f.deal_type = QStringLiteral("出租");
             // Qt reads "inf" as a number, and infinity is greater than zero, so a test for the
             // sign alone would let it through. The message names the unit of the chosen deal
             // type, here 元/月.
             f.price = QStringLiteral("inf");
         },
         true, "“价格”必须是大于零的数字（元/月）。"},
    };
    for (const auto& c : cases) {
        ListingFields fields = good;
        c.change(fields);
        EXPECT_EQ(listing_fields_problem(fields, c.new_listing), QString::fromUtf8(c.problem)) << c.problem;
    }
    // The values in the order the procedure takes them: the 2 rooms and 1 hall are joined to
    // "2室1厅", the rooms follow once more as a number, and area and price get two decimals.
    EXPECT_EQ(register_arguments(good),
              (QStringList{"FY5001", "西湖区", "文三路1号", "2室1厅", "2", "88.50", "出售", "260.00"}));
}

TEST(ListingForms, PriceRangesLayoutsAndNumbersAsShown) {
    const struct {
        const char* min;
        const char* max;
        // No value means no bound, which is not the same as 0, a number the fields accept. After a
        // fault both sides stay empty, even the good one: "1" with "-2" gives no lower bound
        // either.
        std::optional<double> low;
        std::optional<double> high;
        const char* problem;
    } ranges[] = {
        {"", "", std::nullopt, std::nullopt, ""},
        {" 100 ", "", 100, std::nullopt, ""},
        {"", "250.5", std::nullopt, 250.5, ""},
        {"300", "200", std::nullopt, std::nullopt, "“最低价格”不能高于“最高价格”。"},
        {"abc", "200", std::nullopt, std::nullopt, "“最低价格”必须是不小于零的数字。"},
        {"1", "-2", std::nullopt, std::nullopt, "“最高价格”必须是不小于零的数字。"},
    };
    for (const auto& r : ranges) {
        const PriceRange range = read_price_range(QString::fromUtf8(r.min), QString::fromUtf8(r.max));
        EXPECT_EQ(range.min, r.low) << r.min << "-" << r.max;
        EXPECT_EQ(range.max, r.high) << r.min << "-" << r.max;
        EXPECT_EQ(range.problem, QString::fromUtf8(r.problem));
    }
    EXPECT_EQ(parse_layout(QStringLiteral("3室2厅")), (std::pair{3, 2}));
    // The first two numbers are taken and what follows 厅 is ignored; numbers may have two digits.
    // A layout without them, as "复式", gives no value instead of zeros.
    EXPECT_EQ(parse_layout(QStringLiteral("12室10厅2卫")), (std::pair{12, 10}));
    EXPECT_EQ(parse_layout(QStringLiteral("复式")), std::nullopt);
    EXPECT_EQ(price_text(QStringLiteral("4300.00"), QStringLiteral("出租")), QStringLiteral("4300元/月"));
    EXPECT_EQ(price_text(QStringLiteral("198.10"), QStringLiteral("出售")), QStringLiteral("198.1万元"));
    // Zeros are dropped after a decimal point, as in 198.10 above, but the last 0 of 120 is part
    // of the number and stays.
    EXPECT_EQ(plain_number(QStringLiteral("120")), QStringLiteral("120"));
}

}  // namespace
}  // namespace house_listing_tests
