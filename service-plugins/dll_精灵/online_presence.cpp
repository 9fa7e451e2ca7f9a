/*
 * Keeps an in-memory list of the accounts on line and renders it as one joined text. update()
 * first tries to follow the change log from the bookmark and falls back to a full load when that
 * is not possible; both paths hand their rows to apply(), which keeps order_ and since_of_ in
 * step. text() joins order_ on demand and reuses the result until the next change. A failed update
 * leaves the copy empty, so callers need its result to tell that from nobody being on line.
 */
#include "online_presence.h"

#include <QStringList>

#include "platform/mysql/row_reader.h"

using platform::mysql::RowReader;

namespace {

// How long a change may stay uncommitted after it was written: changes younger than this are read
// again by the next update.
constexpr int settle_seconds = 5;

// One row naming the newest settled change, then the accounts on line, in one snapshot.
QString load_statement() {
    // The hex text of weight_string sorts as the column's collation does, so accounts that the
    // collation holds equal share one key. The presence rows may already reflect changes newer
    // than the bookmark; follow() simply applies those again.
    return QStringLiteral(
               "select 1 as head, (select coalesce(max(seq), 0) from presence_changes "
               "where changed < now(3) - interval %1 second) as bookmark, "
               "null as account, null as since, null as sort_key "
               "union all select 0, 0, account, cast(since as char), hex(weight_string(account)) from presence")
        .arg(settle_seconds);
}

// The comparison is >=, not >, so that the bookmark's own row comes back first and follow() can
// see that it still exists.
QString follow_statement(int64_t bookmark) {
    return QStringLiteral(
               "select seq, account, cast(since as char) as since, hex(weight_string(account)) as sort_key, "
               "changed < now(3) - interval %1 second as settled from presence_changes where seq >= %2 "
               "order by seq")
        .arg(settle_seconds)
        .arg(bookmark);
}

}  // namespace

OnlinePresence& online_presence() {
    static OnlinePresence presence;
    return presence;
}

bool OnlinePresence::update(int32_t connection) {
    if (connection <= 0) return false;
    if (connection != connection_) forget();
    connection_ = connection;
    // follow() may fail after applying some rows; load() starts by forgetting everything, so no
    // half-updated copy survives.
    if (loaded_ && follow(connection)) return true;
    if (load(connection)) return true;
    forget();
    return false;
}

QString OnlinePresence::text() const {
    if (!text_current_) {
        QStringList accounts;
        accounts.reserve(qsizetype(order_.size()));
        for (const auto& entry : order_) accounts << entry.second;
        text_ = accounts.join(QLatin1Char('|'));
        text_current_ = true;
    }
    return text_;
}

bool OnlinePresence::load(int32_t connection) {
    forget();
    connection_ = connection;
    RowReader rows(connection, load_statement());
    if (!rows.valid()) return false;
    bool head_seen = false;
    for (; rows.on_row(); rows.next_row()) {
        if (rows.number(QStringLiteral("head")) == 1) {
            // The bookmark is 0 when the log holds no settled change; follow() then succeeds only
            // while the log is empty.
            if (!rows.read(QStringLiteral("bookmark"), bookmark_)) return false;
            head_seen = true;
            continue;
        }
        QString account;
        QByteArray since;
        QByteArray key;
        if (!rows.read(QStringLiteral("account"), account) || !rows.read("since", since) || !rows.read("sort_key", key))
            return false;
        apply(account, key, since);
    }
    // The head row comes even when nobody is on line, so a result without it gives no bookmark and
    // does not count as loaded.
    if (!head_seen) return false;
    loaded_ = true;
    return true;
}

bool OnlinePresence::follow(int32_t connection) {
    RowReader rows(connection, follow_statement(bookmark_));
    if (!rows.valid()) return false;
    // Without a bookmark the copy cannot tell which changes it already holds: any change loads it anew.
    // With one, the bookmark's own change must still be there, or changes after it may have been
    // removed unread.
    if (!rows.on_row()) return bookmark_ == 0;
    if (bookmark_ == 0) return false;
    int64_t settled_up_to = bookmark_;
    for (bool first = true; rows.on_row(); rows.next_row(), first = false) {
        int64_t seq = 0;
        QString account;
        QByteArray since;
        QByteArray key;
        if (!rows.read(QStringLiteral("seq"), seq) || !rows.read(QStringLiteral("account"), account) ||
            !rows.read("since", since) || !rows.read("sort_key", key))
            return false;
        if (first && seq != bookmark_) return false;
        apply(account, key, since);
        // With bookmark 7 and rows 7 and 8 settled but 9 not, the bookmark moves to 8; 9 is
        // applied now and read again next time.
        if (rows.number(QStringLiteral("settled")) == 1) settled_up_to = seq;
    }
    bookmark_ = settled_up_to;
    return true;
}

void OnlinePresence::apply(const QString& account, const QByteArray& key, const QByteArray& since) {
    const auto known = since_of_.find(key);
    if (known != since_of_.end()) {
        // The old entry must go first: order_ is keyed by login time too, so a new login would
        // otherwise list the account twice. since_of_ is erased second because known->second is
        // still needed here.
        order_.erase({known->second, key});
        since_of_.erase(known);
    }
    if (!since.isEmpty()) {
        order_[{since, key}] = account;
        since_of_[key] = since;
    }
    text_current_ = false;
}

void OnlinePresence::forget() {
    loaded_ = false;
    bookmark_ = 0;
    order_.clear();
    since_of_.clear();
    text_.clear();
    text_current_ = false;
}
