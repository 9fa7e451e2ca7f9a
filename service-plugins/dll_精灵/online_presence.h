#pragma once
// The accounts on line, followed in memory from presence_changes: every refresh of every Shell asks who
// is on line, and reading presence whole each time would cost the database work for every employee on
// line, from every Shell. A copy is loaded once; after that one statement reads only the changes since
// the copy's bookmark, however many are on line.
//
// Changes are applied last-one-wins per account, so applying one twice does no harm. That lets the
// bookmark stay behind the changes of the last few seconds, which are read again until they are
// settled: a transaction that wrote an earlier change but committed after a later one is still seen.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <utility>

class OnlinePresence {
public:
    // Brings the copy up to date: one statement, two when it has to be loaded anew (first use, another
    // connection, changes that were removed before this copy read them). False when presence or its
    // log cannot be read; the copy is then forgotten.
    bool update(int32_t connection);
    // The accounts joined by "|", earliest login first, then by account in the column's collation order,
    // as "select account from presence order by since, account" gives them.
    QString text() const;
    int32_t count() const { return int32_t(order_.size()); }
    // The connection the copy was last brought up to date on.
    int32_t connection() const { return connection_; }

private:
    bool load(int32_t connection);
    bool follow(int32_t connection);
    // An arrival (since not empty) or a departure of the account with this collation key.
    void apply(const QString& account, const QByteArray& key, const QByteArray& since);
    void forget();

    int32_t connection_ = 0;
    bool loaded_ = false;
    int64_t bookmark_ = 0;  // the newest settled change applied; 0: none to anchor on
    // (login time, collation key of the account) -> account, in list order.
    std::map<std::pair<QByteArray, QByteArray>, QString> order_;
    std::map<QByteArray, QByteArray> since_of_;  // collation key -> login time
    mutable QString text_;
    mutable bool text_current_ = false;
};

// This plug-in's copy.
OnlinePresence& online_presence();
