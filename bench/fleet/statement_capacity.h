#pragma once
// The database's capacity for a mix of statements: the mix sent round and round from K connections at
// once, each connection with its own thread, every result read to its last row. The connections are
// the client library's own (one per thread): the platform's MySQL facility keeps its handles in one
// table without a lock, so it serves one thread only.
//
// Call mysql_library_init once before the first measurement, while no other thread uses the library.
#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

#include "server_address.h"

namespace bench {

struct ReplayRate {
    int connections = 0;
    long long statements = 0;
    double seconds = 0;
    double statements_per_second() const { return seconds > 0 ? double(statements) / seconds : 0; }
};

// Sends the statements from `connections` connections for about `duration` (each starting at its own
// place in the mix). Empty with error set when a connection or a statement fails.
std::optional<ReplayRate> replay_rate(const ServerAddress& server, const QList<QByteArray>& statements, int connections,
                                      std::chrono::milliseconds duration, QString& error);

}  // namespace bench
