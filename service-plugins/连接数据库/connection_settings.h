#pragma once
// The connection settings file: GBK ini, section [database] with host, port, socket, user, password
// and charset. The path may use "\" and any letter case.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

struct ConnectionSettings {
    QByteArray host;  // "" = connect through the socket
    int32_t port = 3306;
    QByteArray socket;
    QByteArray user;
    QByteArray password;
    QByteArray charset;  // gbk unless the file names another
};

// The settings of the file, or nullopt with the reason in `problem` (which never holds the password)
// when the file is missing or its settings cannot be used.
std::optional<ConnectionSettings> read_connection_settings(const QString& path, QString& problem);
