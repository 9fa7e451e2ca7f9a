#pragma once
// One client connection: opens with stored parameters, runs statements, keeps the last statement's
// rows until they are taken, and reopens itself once when asked to and the server dropped it.
#include <mysql.h>

#include <cstdint>
#include <memory>
#include <string>

namespace platform::mysql {

struct ConnectParameters {
    std::string host;  // "" = local, through unix_socket
    int32_t port = 0;
    std::string unix_socket;
    std::string user;
    std::string password;
    std::string database;
    std::string charset;  // "" = the client library's default
    int32_t flags = 0;    // ORV_MYSQL_* flags
    // TLS or no connection; the server's certificate and host name are verified against
    // tls_ca_file, or the system's certificate authorities when it is "".
    bool tls_required = false;
    std::string tls_ca_file;
};

class Connection {
public:
    // nullptr when the parameters cannot be used or the server refuses; `error` then tells why,
    // without the password.
    static std::unique_ptr<Connection> open(ConnectParameters parameters, std::string& error);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs one statement and stores its rows, if any, for take_result.
    bool execute(const char* sql);
    // The stored rows of the last statement (ownership passes to the caller), nullptr when none.
    MYSQL_RES* take_result();
    // The last failure's text, "" after a success.
    const char* error() const { return error_.c_str(); }
    // Escapes `value` for a single-quoted literal in the connection's charset. -1 when out is too small.
    int32_t escape(const char* value, char* out, int32_t size) const;

private:
    explicit Connection(ConnectParameters parameters) : parameters_(std::move(parameters)) {}
    // A new client handle connected with the stored parameters, or nullptr with error_ set.
    MYSQL* connect_new();
    // Sets the client library's TLS options of the parameters on a new handle; false with error_ set.
    bool set_tls_options(MYSQL* mysql);
    // error_ for a failed mysql_real_connect.
    void set_connect_error(MYSQL* mysql);
    bool run(const char* sql);
    bool server_dropped_connection() const;
    void discard_result();
    void set_error(const char* text);

    ConnectParameters parameters_;
    MYSQL* mysql_ = nullptr;
    MYSQL_RES* result_ = nullptr;
    std::string error_;
};

}  // namespace platform::mysql
