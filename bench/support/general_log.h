#pragma once
// The statements one connection sent, read back from the server's general log file: the benchmarks
// capture a piece of the Shell's work this way and send the same statements again on their own.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace bench {

// The server's id of a connection of the MySQL facility (connection_id()); empty when it cannot be read.
QByteArray connection_id(int32_t connection);

// The statements the connection with that id sent, in order, as the log holds them (the connection's
// bytes, unconverted); empty when the file cannot be read.
QList<QByteArray> logged_statements(const QString& log_file, const QByteArray& connection_id);

}  // namespace bench
