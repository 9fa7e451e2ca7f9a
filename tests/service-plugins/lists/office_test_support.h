#pragma once
// What the mail and short-message tests share: texts shown as text in failure messages, and a login
// of a demo employee on the application's credential.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <ostream>

#include "account_procedures.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out) { PrintTo(texts.join(QStringLiteral("\", \"")), out); }

namespace office_tests {

// The session token of a login as the demo employee `account` (password "demo" + account); empty,
// failing the test, when it is refused.
inline QByteArray log_in(int32_t connection, const QString& account) {
    const accounts::LoginAnswer answer =
        accounts::log_in(connection, account, QStringLiteral("demo") + account, QStringLiteral("10.0.0.22"));
    EXPECT_EQ(answer.outcome, accounts::LoginOutcome::accepted) << qPrintable(account);
    return answer.token;
}

}  // namespace office_tests
