#pragma once
// What the Shell's refresh tick sends to the database, seen from the server: the number of statements
// (the server's Questions counters) and the statements themselves (its general log file).
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace bench {

struct TickStatements {
    // Statements per tick on the Shell's connection (its session counter).
    double shell_connection = 0;
    // Statements per tick on every connection of the server (the global counter).
    double all_connections = 0;
    // Milliseconds per tick inside the Shell.
    double tick_ms = 0;
};

// What happens in the office between two ticks (people logging in and out), on a connection other than
// the Shell's. Answers the number of statements it sent, or nullopt with error set when it failed.
using BetweenTicks = std::function<std::optional<int>(QString& error)>;

// Runs `ticks` refresh ticks, each after `between`, between readings of the counters, the Shell's
// session counter on its own connection and the global one on `admin`. The readings count themselves:
// the same readings around no tick at all are measured first and taken off, and so are the statements
// of `between`. Empty with error set when a counter cannot be read.
std::optional<TickStatements> count_tick_statements(int32_t shell, int32_t admin, int ticks,
                                                    const BetweenTicks& between, QString& error);

// The statements of one tick (after `between`) on the Shell's connection, from the general log that
// `admin` switches on into log_file for that tick. Empty with error set when logging cannot be switched.
std::optional<QList<QByteArray>> capture_tick(int32_t shell, int32_t admin, const QString& log_file,
                                              const BetweenTicks& between, QString& error);

}  // namespace bench
