/*
 * Checks the plug-in's answers about who is on line and what employees are called, and how many
 * statements it needs for them. The list and the count follow the presence table, while names come
 * from the personnel file. Successive name lookups form a run that is answered from memory; any
 * other call ends the run, so the next lookup first checks whether something has changed. The
 * second fixture looks at how the list is kept up to date from a log of changes, always comparing
 * it with the order the database itself gives.
 */
#include <QStringList>

#include "sprite_test_support.h"
#include "support/statements_sent.h"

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
    // 1001 logged in at 08:30, half an hour before the other two, whose equal times leave the
    // account to decide. 9999 is listed although no personnel file names it.
    EXPECT_EQ(online_list(1), "1001|1003|9999");  // earliest login first, then by account
    EXPECT_EQ(online_count(), 3);
    EXPECT_EQ(online_list(0), "");  // no other mode lists anyone

    database.execute("delete from presence where account='1003'");
    EXPECT_EQ(online_list(1), "1001|9999");
    EXPECT_EQ(online_count(), 2);

    // Connection 0 gives a count of 0.
    EXPECT_EQ(sprite_function<OnlineCount>("外部接口_精灵_取在线人数")(0), 0);
}

TEST_F(Online, NameComesFromThePersonnelFile) {
    struct Case {
        QString account;
        QString name;
    };
    // Unknown and empty accounts give an empty name. The last one contains quotes and is compared
    // as a whole, so it matches nobody.
    const std::vector<Case> cases = {
        {"1001", "王建国"}, {"1030", "程琳"}, {"9999", ""}, {"", ""}, {"1001' or '1'='1", ""}};
    for (const Case& c : cases) EXPECT_EQ(name_of(c.account), c.name) << qPrintable(c.account);
}

TEST_F(Online, NamesOfARunComeFromOneStatementAndChangesShowInTheNextRun) {
    test_support::StatementsSent sent(connection);
    online_list(1);  // a refresh starts by asking who is on line
    // Leaves the statement for the list out of the count.
    sent.restart();
    const QStringList staff{"1001", "1002", "1003", "1030"};
    for (const QString& account : staff) EXPECT_FALSE(name_of(account).isEmpty()) << qPrintable(account);
    EXPECT_EQ(name_of("9999"), "");
    EXPECT_EQ(name_of("9999"), "");
    EXPECT_EQ(name_of("1001' or '1'='1"), "");
    EXPECT_EQ(sent.take(), 1) << "the first run loads every name in one statement";

    // Changes made meanwhile: the rest of the run answers from memory, the next run sees them.
    database.execute("update personnel_file set `姓名`='王新名' where `员工编号`='1001'");
    database.execute("insert into personnel_file (`员工编号`, `姓名`) values ('9999', '新同事')");
    database.execute("delete from personnel_file where `员工编号`='1030'");
    // Still the old name: the list of names was read at the start of this run and no other call
    // has come between.
    EXPECT_EQ(name_of("1001"), "王建国");
    EXPECT_EQ(sent.take(), 0);
    online_count();  // anything else ends the run
    sent.restart();
    EXPECT_EQ(name_of("1001"), "王新名");
    EXPECT_EQ(name_of("9999"), "新同事");
    EXPECT_EQ(name_of("1030"), "");
    // The counter shows that the names have changed, so they are read again, once for all three
    // lookups.
    EXPECT_EQ(sent.take(), 2) << "one read of the counter, one of the names";

    // Nothing changed: one read of the counter for the whole run, unknown numbers included.
    online_list(1);
    sent.restart();
    for (const QString& account : staff) name_of(account);
    EXPECT_EQ(name_of("8888"), "");
    EXPECT_EQ(name_of("8888"), "");
    // An unknown number is also remembered as unknown, so asking for it twice costs nothing extra.
    EXPECT_EQ(sent.take(), 1);
}

TEST_F(Online, NamesAreReadOneByOneFromADatabaseWithoutTheChangeCounter) {
    // Without the counter a change cannot be noticed, so names are not kept: the update below
    // shows at once, although no other call ends the run.
    database.execute("delete from change_counters");
    online_count();
    EXPECT_EQ(name_of("1001"), "王建国");
    EXPECT_EQ(name_of("9999"), "");
    database.execute("update personnel_file set `姓名`='王新名' where `员工编号`='1001'");
    EXPECT_EQ(name_of("1001"), "王新名");
}

// Starts with P1 to P40 on line, one second apart from 08:00:01 to 08:00:40. Their logged changes
// are moved back a minute, because recent changes are read again until they count as settled.
class OnlineFollowed : public Online {
protected:
    void SetUp() override {
        Online::SetUp();
        // Forty on line since a while ago, their arrivals settled.
        database.execute(
            "insert into presence (account, since) "
            "select concat('P', seq), '2024-05-06 08:00:00' + interval seq second from seq_1_to_40");
        database.execute("update presence_changes set changed = now(3) - interval 1 minute");
    }
    // The list as the database orders it.
    QString list_in_database() {
        // group_concat gives NULL for an empty table, which coalesce turns into the empty text.
        return database.single(
            "select coalesce(group_concat(account order by since, account separator '|'), '') from presence");
    }
};

TEST_F(OnlineFollowed, EachCallReadsOnlyTheChangesInOneStatementWhateverTheNumberOnLine) {
    test_support::StatementsSent sent(connection);
    const QString all = online_list(1);
    EXPECT_EQ(all.split('|').size(), 40);
    EXPECT_EQ(all, list_in_database());
    EXPECT_EQ(online_count(), 40);  // right after the list: the list's count
    EXPECT_EQ(sent.take(), 1);
    // The count straight after the list used the list's result; this one asks for itself and costs
    // one statement.
    EXPECT_EQ(online_count(), 40);
    EXPECT_EQ(sent.take(), 1);

    database.execute("delete from presence where account in ('P1', 'P7')");
    // Q1 has the same time as P5, so the account decides between them, and P3 moves behind
    // everyone below. Two leave and two arrive, so the count stays at 40.
    database.execute("insert into presence (account, since) values ('Q1', '2024-05-06 08:00:05'), ('p0', now(3))");
    database.execute("update presence set since = now(3) + interval 1 second where account = 'P3'");
    EXPECT_EQ(online_list(1), list_in_database());
    EXPECT_EQ(online_count(), 40);
    EXPECT_EQ(sent.take(), 1);
    // Unsettled changes are read again until they settle, without changing the answer.
    EXPECT_EQ(online_list(1), list_in_database());
    EXPECT_EQ(sent.take(), 1);
}

TEST_F(OnlineFollowed, AChangeCommittedAfterALaterOneIsStillSeen) {
    online_list(1);
    const int32_t slow = database.connect();
    const int32_t quick = database.connect();
    // `slow` writes first but commits last, while `quick` has no open transaction and is visible
    // at once.
    ASSERT_EQ(orv_mysql_execute(slow, "start transaction"), 1);
    ASSERT_EQ(orv_mysql_execute(slow, "insert into presence (account, since) values ('LATE', now(3))"), 1);
    ASSERT_EQ(orv_mysql_execute(quick, "insert into presence (account, since) values ('EARLY', now(3))"), 1);
    EXPECT_EQ(online_list(1), list_in_database());
    EXPECT_FALSE(online_list(1).contains("LATE"));
    ASSERT_EQ(orv_mysql_execute(slow, "commit"), 1);
    // LATE was written before EARLY but becomes visible after it. Simply going on from the newest
    // change already seen would miss it.
    EXPECT_TRUE(online_list(1).contains("LATE"));
    EXPECT_EQ(online_list(1), list_in_database());
    orv_mysql_close(slow);
    orv_mysql_close(quick);
}

TEST_F(OnlineFollowed, RemovedChangesOrAMissingLogMeanReadingPresenceWhole) {
    online_list(1);
    database.execute("insert into presence (account, since) values ('NEW', now(3))");
    // The arrival of NEW can no longer be learned from the log, so the list is right only if the
    // table is read whole.
    database.execute("delete from presence_changes");
    EXPECT_EQ(online_list(1), list_in_database());
    EXPECT_TRUE(online_list(1).contains("NEW"));

    database.execute("drop table presence_changes");
    // The trigger has to go with the table, or the insert below would fail when it fires.
    database.execute("drop trigger presence_arrived");
    database.execute("insert into presence (account, since) values ('NEWER', now(3))");
    EXPECT_EQ(online_list(1), list_in_database());
    // The forty from the start plus NEW and NEWER.
    EXPECT_EQ(online_count(), 42);
}
