#pragma once
// The demo database with sessions of the program's login for the house-listing tests: the application
// credential's connection, as the windows use it, and tokens of a sales employee (1003, granted the
// 房源管理 folder), of 1017 (客户服务部, no right to listings) and of an administrator (1001).
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QByteArray>
#include <QString>

#include "platform/system/login_session_token.h"
#include "support/test_database.h"

namespace house_listing_tests {

class ListingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        connection = database.connect_as_application();
        ASSERT_GT(connection, 0);
        sales = session(QStringLiteral("1003"));
        no_right = session(QStringLiteral("1017"));
        administrator = session(QStringLiteral("1001"));
        platform::set_login_session_token(sales);
    }
    void TearDown() override {
        platform::set_login_session_token({});
        if (connection > 0) orv_mysql_close(connection);
    }

    // A session of the account, as a login leaves it.
    QByteArray session(const QString& account) const {
        const QByteArray token = QByteArray(60, 'c') + account.toLatin1();
        database.execute(QStringLiteral("insert into login_sessions (account, token_hash, address) values ('%1', "
                                        "sha2('%2', 256), '10.0.0.5')")
                             .arg(account, QString::fromLatin1(token)));
        return token;
    }

    QString id_of(const QString& code) const {
        return database.single(QStringLiteral("select id from house_listings where listing_code='%1'").arg(code));
    }
    QString column_of(const QString& code, const QString& column) const {
        return database.single(
            QStringLiteral("select `%1` from house_listings where listing_code='%2'").arg(column, code));
    }

    test_support::TestDatabase database;
    int32_t connection = 0;
    QByteArray sales;
    QByteArray no_right;
    QByteArray administrator;
};

}  // namespace house_listing_tests
