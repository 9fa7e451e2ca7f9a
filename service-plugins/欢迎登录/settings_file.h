#pragma once
// The connection settings file sys_set.edb as the connect plug-in reads it: GBK ini, section
// [database] with host, port, socket, user, password, charset, tls and tls_ca.
#include <QString>

struct DatabaseSettings {
    QString host;
    QString port;
    QString socket;
    QString user;
    QString password;
    QString charset;
    // The connection's TLS: not shown in the dialog (the administrator sets it), but written along,
    // so that an employee's own copy of the site's file keeps it.
    QString tls;
    QString tls_ca;
};

// The settings of the file; missing keys are empty, a missing charset is "gbk".
DatabaseSettings read_database_settings(const QString& path);

// Writes every key, the file readable and writable by its owner only where the file system allows.
// False when the file cannot be written.
bool write_database_settings(const QString& path, const DatabaseSettings& settings);
