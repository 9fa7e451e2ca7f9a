/*
 * Measures how many statements per second the server completes when several connections send the
 * same mix at once. replay_rate starts a thread per connection; each opens its own client handle,
 * waits at a latch until all have tried to connect, then loops over the mix through run_fully
 * until a shared deadline. Every thread writes only its own Sender, and the totals are read after
 * the joins.
 */
#include "statement_capacity.h"

#include <mysql.h>

#include <algorithm>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

struct ConnectionCloser {
    void operator()(MYSQL* mysql) const { mysql_close(mysql); }
};
using Connection = std::unique_ptr<MYSQL, ConnectionCloser>;

Connection open_connection(const ServerAddress& server, QString& error) {
    // Owned from here on, so each early return below closes the handle.
    Connection mysql(mysql_init(nullptr));
    if (mysql == nullptr) {
        error = QStringLiteral("out of memory");
        return nullptr;
    }
    // Options take effect only if set between mysql_init and mysql_real_connect.
    mysql_options(mysql.get(), MYSQL_SET_CHARSET_NAME, "gbk");
    const bool tcp = server.socket.isEmpty();
    if (mysql_real_connect(mysql.get(), tcp ? "127.0.0.1" : nullptr, server.user.constData(),
                           server.password.constData(), server.database.constData(), unsigned(server.port),
                           tcp ? nullptr : server.socket.constData(), CLIENT_MULTI_RESULTS) == nullptr) {
        // The message lives in the handle, so it is copied before the return closes it.
        error = QString::fromUtf8(mysql_error(mysql.get()));
        return nullptr;
    }
    return mysql;
}

// Sends one statement and reads every row of every result it has. False on an error.
bool run_fully(MYSQL* mysql, const QByteArray& sql) {
    if (mysql_real_query(mysql, sql.constData(), static_cast<unsigned long>(sql.size())) != 0) return false;
    for (;;) {
        if (MYSQL_RES* result = mysql_store_result(mysql)) {
            while (mysql_fetch_row(result) != nullptr) {
            }
            mysql_free_result(result);
        } else if (mysql_field_count(mysql) != 0) {
            // No result although the statement has columns means that reading it failed; zero
            // columns is a statement without rows.
            return false;
        }
        // -1 means no further result, 0 another one to read, above 0 an error. Results left unread
        // would make the next query on this connection fail.
        const int next = mysql_next_result(mysql);
        if (next < 0) return true;
        if (next > 0) return false;
    }
}

// One connection's share of a measurement, touched by its own thread until it is joined.
struct Sender {
    qsizetype start = 0;
    long long sent = 0;
    Clock::time_point finished;
    QString error;
};

}  // namespace

std::optional<ReplayRate> replay_rate(const ServerAddress& server, const QList<QByteArray>& statements, int connections,
                                      std::chrono::milliseconds duration, QString& error) {
    if (statements.isEmpty() || connections < 1) {
        error = QStringLiteral("nothing to send");
        return std::nullopt;
    }
    std::vector<Sender> senders(static_cast<size_t>(connections));
    // Spreads the starting places: 100 statements over 4 connections start at 0, 25, 50 and 75.
    // With more connections than statements some share a place.
    for (int i = 0; i < connections; ++i) senders[size_t(i)].start = statements.size() * i / connections;
    std::latch connected(connections);
    std::latch go(1);
    // Written before `go` opens, which orders it before every thread's read.
    Clock::time_point deadline;
    std::vector<std::thread> threads;
    for (Sender& sender : senders)
        threads.emplace_back([&server, &statements, &connected, &go, &deadline, &sender] {
            Connection mysql = open_connection(server, sender.error);
            // Counted down even when connecting failed, or the wait for all connections would
            // never end.
            connected.count_down();
            go.wait();
            if (mysql == nullptr) return;
            // The deadline is checked only between statements, so one already running is finished
            // and counted.
            for (qsizetype at = sender.start; Clock::now() < deadline; at = (at + 1) % statements.size()) {
                if (!run_fully(mysql.get(), statements.at(at))) {
                    sender.error = QString::fromUtf8(mysql_error(mysql.get()));
                    return;
                }
                ++sender.sent;
            }
            sender.finished = Clock::now();
        });
    // Keeps the time spent connecting out of the measurement.
    connected.wait();
    const Clock::time_point started = Clock::now();
    deadline = started + duration;
    go.count_down();
    for (std::thread& thread : threads) thread.join();

    ReplayRate rate;
    rate.connections = connections;
    Clock::time_point finished = started;
    for (const Sender& sender : senders) {
        // One failed sender discards the whole measurement, since the rate would no longer stand
        // for that many connections.
        if (!sender.error.isEmpty()) {
            error = sender.error;
            return std::nullopt;
        }
        rate.statements += sender.sent;
        finished = std::max(finished, sender.finished);
    }
    // Timed to the last sender's finish, not the nominal duration: 5,000 statements ending after
    // 2.5 s count as 2,000 per second, even if 2 s were asked for.
    rate.seconds = std::chrono::duration<double>(finished - started).count();
    return rate;
}

}  // namespace bench
