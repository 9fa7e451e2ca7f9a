#pragma once
// The private MariaDB that scripts/test starts, and a fresh database per test.
#include <QString>

#include <cstdint>

namespace test_support {

// Connection parameters from the environment that scripts/test exports:
// ORVANTA_DB_SOCKET, ORVANTA_DB_PORT, ORVANTA_DB_USER, ORVANTA_DB_PASSWORD.
struct DatabaseServer {
    QString socket;
    int port = 0;
    QString user;
    QString password;
};
// Fails the calling test (and returns empty values) when the environment does not name a server.
DatabaseServer database_server();

// A database of its own (unique name), created with charset gbk and loaded with the files
// database/load-order lists (the roles gain the same grants on it), dropped again when the object dies. Connections
// come from the platform's MySQL facility.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const QString& name() const { return name_; }
    // A new gbk connection handle on this database (0 when it cannot connect).
    int32_t connect(int32_t flags = 0) const;
    // The same as the application credential the Shells share, with its real grants
    // (ORVANTA_APP_DB_USER and ORVANTA_APP_DB_PASSWORD); fails the test when the environment names none.
    int32_t connect_as_application() const;
    // Runs one statement on an administrative connection; a failure fails the test.
    void execute(const QString& sql) const;
    // The first column of the first row of a query, "" when there is none.
    QString single(const QString& sql) const;
    // Loads the system data every office has (database/system.sql).
    void load_system_data() const;
    // Loads the system data and the demo office (database/demo.sql) into this database.
    void load_demo() const;

private:
    // Runs the statements of a UTF-8 SQL file with the database name replaced by this one's.
    void load_file(const QString& path) const;

    QString name_;
    int32_t admin_connection_ = 0;
};

}  // namespace test_support
