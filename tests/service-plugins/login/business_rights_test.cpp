// Who may run which business function, as the database decides it for every change: administrators
// all, other employees what a visible menu entry of theirs runs.
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include "account_procedures.h"
#include "platform/mysql/mysql_client.h"
#include "support/test_database.h"

namespace {

class BusinessRights : public ::testing::Test {
protected:
    void SetUp() override { database.load_demo(); }

    test_support::TestDatabase database;
};

TEST_F(BusinessRights, AnEmployeeMayRunWhatAVisibleMenuEntryRuns) {
    // A right on an entry deep in the menu counts, and one on a folder counts for all below it.
    database.execute(
        QStringLiteral("insert into sys_menu (id, `上级`, `名称`, `状态图片`, `工作路径`, `排序`) values "
                       "(500, 12, '测绘工具', 5, '', 20), (501, 500, '面积测算', 6, '@1900', 1)"));
    database.execute(
        QStringLiteral("insert into internal_functions (number, module_file, function_name) values "
                       "(1900, 'dll_测绘.dll', '外部接口_测绘_面积')"));
    database.execute(QStringLiteral("insert into menu_rights (account, menu_id) values ('2001', 501), ('2002', 500)"));
    const struct {
        const char* account;
        const char* module;
        const char* function;  // nullptr: any function of the module
        const char* expected;
    } cases[] = {
        {"1026", "dll_房源.dll", "外部接口_房源_查询", "1"},      // administrator
        {"1026", "dll_没有.dll", nullptr, "1"},                   // administrators may run everything
        {"1003", "dll_房源.dll", "外部接口_房源_出售登记", "1"},  // granted the folder 房源管理
        {"1003", "dll_房源.dll", nullptr, "1"},
        {"1017", "dll_房源.dll", "外部接口_房源_出售登记", "0"},  // 客户管理 only
        {"1017", "dll_房源.dll", nullptr, "0"},
        {"1017", "dll_客户.dll", "外部接口_客户_意向匹配", "1"},
        {"1017", "dll_客户.dll", "外部接口_客户_删除", "0"},  // no entry runs it
        {"1017", "", "密码修改", "1"},                        // a built-in, granted by its entry
        {"1017", "", "员工档案", "0"},
        {"1002", "", "员工档案", "1"},  // 人事管理
        {"2001", "dll_测绘.dll", "外部接口_测绘_面积", "1"},
        {"2002", "dll_测绘.dll", nullptr, "1"},
        {"2003", "dll_测绘.dll", nullptr, "0"},
        {"1017", "dll_客户.dll", nullptr, "1"},  // also through the panel entry 最新客户
    };
    for (const auto& c : cases) {
        const QString function =
            c.function ? QStringLiteral("'%1'").arg(QString::fromUtf8(c.function)) : QStringLiteral("null");
        EXPECT_EQ(database.single(QStringLiteral("select may_run('%1', '%2', %3)")
                                      .arg(QString::fromUtf8(c.account), QString::fromUtf8(c.module), function)),
                  QString::fromLatin1(c.expected))
            << c.account << " " << c.module << " " << (c.function ? c.function : "(any)");
    }
}

TEST_F(BusinessRights, RequireRightNamesTheFunctionAndNeedsAValidSession) {
    const int32_t application = database.connect_as_application();
    ASSERT_GT(application, 0);
    const accounts::LoginAnswer login =
        accounts::log_in(application, QStringLiteral("1017"), QStringLiteral("demo1017"), QStringLiteral("10.0.0.7"));
    ASSERT_EQ(login.outcome, accounts::LoginOutcome::accepted);
    // The business procedures call it on the database's side; here the test's own connection does.
    const int32_t owner = database.connect();
    ASSERT_GT(owner, 0);
    const auto require = [&](const QByteArray& token, const QString& module, const QString& function) {
        return platform::mysql::execute(owner, QStringLiteral("call require_right('%1', '%2', '%3', '测试功能', @who)")
                                                   .arg(QString::fromLatin1(token), module, function))
                   ? QString()
                   : platform::mysql::error(owner);
    };
    EXPECT_EQ(require(login.token, QStringLiteral("dll_客户.dll"), QStringLiteral("外部接口_客户_登记")), QString());
    EXPECT_EQ(require(login.token, QStringLiteral("dll_房源.dll"), QStringLiteral("外部接口_房源_出售登记")),
              QStringLiteral("没有“测试功能”的权限，请与管理员联系。"));
    EXPECT_EQ(require(QByteArray(64, 'a'), QStringLiteral("dll_客户.dll"), QStringLiteral("外部接口_客户_登记")),
              QStringLiteral("会话无效或已过期，请重新登录。"));
    orv_mysql_close(owner);
    orv_mysql_close(application);
}

}  // namespace
