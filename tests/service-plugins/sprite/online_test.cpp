#include "sprite_test_support.h"

using namespace sprite_tests;

namespace {

class Online : public SpriteTest {
protected:
    QString online_list(int32_t mode) {
        return platform::from_gbk(sprite_function<OnlineList>("外部接口_精灵_取在线员工列表")(connection, mode));
    }
    int32_t online_count() { return sprite_function<OnlineCount>("外部接口_精灵_取在线人数")(connection); }
    QString name_of(const QString& account) {
        return platform::from_gbk(
            sprite_function<EmployeeName>("外部接口_精灵_取员工姓名")(connection, gbk(account).constData()));
    }
};

}  // namespace

TEST_F(Online, ListAndCountFollowThePresenceTable) {
    EXPECT_EQ(online_list(1), "");
    EXPECT_EQ(online_count(), 0);

    database.execute(
        "insert into presence (account, since) values ('1003', '2024-05-06 09:00:00'), "
        "('1001', '2024-05-06 08:30:00'), ('9999', '2024-05-06 09:00:00')");
    EXPECT_EQ(online_list(1), "1001|1003|9999");  // earliest login first, then by account
    EXPECT_EQ(online_count(), 3);
    EXPECT_EQ(online_list(0), "");  // no other mode lists anyone

    database.execute("delete from presence where account='1003'");
    EXPECT_EQ(online_list(1), "1001|9999");
    EXPECT_EQ(online_count(), 2);

    EXPECT_EQ(sprite_function<OnlineCount>("外部接口_精灵_取在线人数")(0), 0);
}

TEST_F(Online, NameComesFromThePersonnelFile) {
    struct Case {
        QString account;
        QString name;
    };
    const std::vector<Case> cases = {
        {"1001", "王建国"}, {"1030", "程琳"}, {"9999", ""}, {"", ""}, {"1001' or '1'='1", ""}};
    for (const Case& c : cases) EXPECT_EQ(name_of(c.account), c.name) << qPrintable(c.account);
}
