#pragma once
// The connection settings file: GBK ini, section [database] with host, port, socket, user, password,
// charset, and the connection's TLS: tls (1 = encrypted or no connection, default 0) and tls_ca (the
// absolute path of the CA certificate that signed the database server's; only with tls=1). The path
// may use "\" and any letter case.
#include <orvanta_sdk.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

struct DatabaseTls {
    bool required = false;
    QByteArray ca_file;  // "" = the system's certificate authorities

    // The settings as the MySQL facility takes them; valid while this object is.
    orv_mysql_tls options() const { return {required ? 1 : 0, ca_file.constData()}; }
};

struct ConnectionSettings {
    QByteArray host;  // "" = connect through the socket
    int32_t port = 3306;
    QByteArray socket;
    QByteArray user;
    QByteArray password;
    QByteArray charset;  // gbk unless the file names another
    DatabaseTls tls;
};

// The settings of the file, or nullopt with the reason in `problem` (which never holds the password)
// when the file is missing or its settings cannot be used.
std::optional<ConnectionSettings> read_connection_settings(const QString& path, QString& problem);

// The TLS keys of the file's [database] section (the message server's settings share them), or
// nullopt with the reason in `problem` when they cannot be used.
std::optional<DatabaseTls> read_database_tls(const QString& path, QString& problem);
