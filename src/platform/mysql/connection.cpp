/*
 * Runs statements over one MySQL client handle and holds at most one stored result set. open
 * connects through connect_new, which execute calls again to replace a handle the server dropped.
 * execute frees the previous rows before run sends the statement and reads the whole answer, so
 * rows must be taken before the next statement. Failures pass through set_error, which masks the
 * password, and a success clears the text.
 */
#include "platform/mysql/connection.h"

#include <errmsg.h>
#include <orvanta_sdk.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform::mysql {
namespace {

// A null pointer makes the client library use its own default, such as the local host.
const char* or_null(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

std::unique_ptr<Connection> Connection::open(ConnectParameters parameters, std::string& error) {
    std::unique_ptr<Connection> connection(new Connection(std::move(parameters)));
    connection->mysql_ = connection->connect_new();
    if (connection->mysql_ == nullptr) {
        // The text is copied out because the half-built connection is destroyed on return.
        error = connection->error_;
        return nullptr;
    }
    error.clear();
    return connection;
}

Connection::~Connection() {
    discard_result();
    if (mysql_ != nullptr) mysql_close(mysql_);
    // explicit_bzero, because the compiler may drop an ordinary memset on memory that is about to
    // be freed.
    explicit_bzero(parameters_.password.data(), parameters_.password.size());
}

// Leaves mysql_ alone, so during a reconnect the old handle stays in place until the new one
// works. Options have to be set between mysql_init and mysql_real_connect to take effect.
MYSQL* Connection::connect_new() {
    MYSQL* mysql = mysql_init(nullptr);
    if (mysql == nullptr) {
        set_error("out of memory");
        return nullptr;
    }
    if (!parameters_.charset.empty()) mysql_options(mysql, MYSQL_SET_CHARSET_NAME, parameters_.charset.c_str());
    // Bits 8 to 15 of the flags hold the timeout in seconds: 0x0A00 gives 10. With 0 the library's
    // defaults stay.
    if (const unsigned int timeout = unsigned((parameters_.flags >> 8) & 0xff); timeout > 0) {
        mysql_options(mysql, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
        mysql_options(mysql, MYSQL_OPT_READ_TIMEOUT, &timeout);
        mysql_options(mysql, MYSQL_OPT_WRITE_TIMEOUT, &timeout);
    }
    if (!set_tls_options(mysql)) {
        mysql_close(mysql);
        return nullptr;
    }
    // CLIENT_MULTI_RESULTS lets a procedure return rows; run reads the further results this
    // brings.
    if (mysql_real_connect(mysql, or_null(parameters_.host), or_null(parameters_.user), parameters_.password.c_str(),
                           or_null(parameters_.database), static_cast<unsigned int>(parameters_.port),
                           or_null(parameters_.unix_socket), CLIENT_MULTI_RESULTS) == nullptr) {
        // The message lives in the handle, so it is read before mysql_close.
        set_connect_error(mysql);
        mysql_close(mysql);
        return nullptr;
    }
    error_.clear();
    return mysql;
}

bool Connection::set_tls_options(MYSQL* mysql) {
    const std::string& ca_file = parameters_.tls_ca_file;
    if (!parameters_.tls_required) {
        // A CA file without required TLS is refused rather than ignored, so a caller who expects
        // verification does not get a connection without it.
        if (!ca_file.empty()) set_error("a CA certificate file is given but TLS is not required");
        return ca_file.empty();
    }
    // The client library's own message for an unreadable file names neither the file nor the cause.
    if (!ca_file.empty() && access(ca_file.c_str(), R_OK) != 0) {
        set_error(("cannot read the CA certificate file " + ca_file + ": " + std::strerror(errno)).c_str());
        return false;
    }
    const my_bool on = 1;
    // The chain stops at the first option the library rejects, and the false result makes
    // connect_new give up instead of connecting without that option.
    const bool set = mysql_optionsv(mysql, MYSQL_OPT_SSL_ENFORCE, &on) == 0 &&
                     mysql_optionsv(mysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &on) == 0 &&
                     (ca_file.empty() || mysql_optionsv(mysql, MYSQL_OPT_SSL_CA, ca_file.c_str()) == 0);
    if (!set) set_error("the client library does not take the TLS options");
    return set;
}

void Connection::set_connect_error(MYSQL* mysql) {
    if (mysql_errno(mysql) != CR_SSL_CONNECTION_ERROR) {
        set_error(mysql_error(mysql));
        return;
    }
    const std::string trusted = parameters_.tls_ca_file.empty() ? std::string("the system's certificate authorities")
                                                                : "the CA certificate " + parameters_.tls_ca_file;
    set_error(("no TLS connection to the database server (it must offer TLS, with a certificate signed by " + trusted +
               " that names the host connected to): " + mysql_error(mysql))
                  .c_str());
}

bool Connection::execute(const char* sql) {
    discard_result();
    if (run(sql)) return true;
    // One retry at most, and only for a dropped connection. server_dropped_connection reads the
    // error code from the old handle, so it has to be asked before that handle is closed. The new
    // session has none of the old one's transaction, temporary tables or session variables.
    if ((parameters_.flags & ORV_MYSQL_RECONNECT) == 0 || !server_dropped_connection()) return false;
    MYSQL* fresh = connect_new();
    // The old handle is kept, so the object stays usable and a later execute can try to reconnect
    // again.
    if (fresh == nullptr) return false;
    mysql_close(mysql_);
    mysql_ = fresh;
    return run(sql);
}

bool Connection::run(const char* sql) {
    if (mysql_real_query(mysql_, sql, std::strlen(sql)) != 0) {
        set_error(mysql_error(mysql_));
        return false;
    }
    result_ = mysql_store_result(mysql_);
    // mysql_store_result returns null both for a statement without rows and for a failure. The
    // column count tells them apart: 0 after an INSERT, above 0 for a SELECT whose rows could not
    // be stored.
    if (result_ == nullptr && mysql_field_count(mysql_) != 0) {
        set_error(mysql_error(mysql_));
        return false;
    }
    // A procedure call answers its rows and then its status: the first set is the statement's result;
    // the rest is read and dropped so that the connection can take the next statement. An error
    // raised after the rows fails the statement.
    while (mysql_more_results(mysql_)) {
        // mysql_next_result gives 0 for another result, -1 for none and a positive number for an
        // error. On an error the rows already stored are dropped, so take_result cannot hand out
        // rows of a failed statement.
        if (mysql_next_result(mysql_) > 0) {
            set_error(mysql_error(mysql_));
            discard_result();
            return false;
        }
        if (MYSQL_RES* further = mysql_store_result(mysql_)) mysql_free_result(further);
    }
    error_.clear();
    return true;
}

bool Connection::server_dropped_connection() const {
    const unsigned int code = mysql_errno(mysql_);
    return code == CR_SERVER_GONE_ERROR || code == CR_SERVER_LOST;
}

// Clearing the member passes ownership on: a second call gives nullptr, and discard_result no
// longer frees these rows.
MYSQL_RES* Connection::take_result() {
    MYSQL_RES* result = result_;
    result_ = nullptr;
    return result;
}

void Connection::discard_result() {
    if (result_ != nullptr) mysql_free_result(result_);
    result_ = nullptr;
}

// Error texts leave the facility; the password never does, even if a server message quoted it.
void Connection::set_error(const char* text) {
    error_ = text == nullptr ? "" : text;
    const std::string& password = parameters_.password;
    // An empty password would be found at every position of the text.
    if (password.empty()) return;
    // The search goes on after the three asterisks just written, otherwise a password of "*" would
    // be found in its own mask without end. With the password "ab", "xabyab" becomes "x***yab",
    // the search resumes at position 4 and the result is "x***y***".
    for (size_t at = error_.find(password); at != std::string::npos; at = error_.find(password, at + 3))
        error_.replace(at, password.size(), "***");
}

int32_t Connection::escape(const char* value, char* out, int32_t size) const {
    const size_t length = std::strlen(value);
    // In the worst case each byte takes two, plus the ending NUL.
    std::vector<char> escaped(length * 2 + 1);
    const unsigned long written = mysql_real_escape_string(mysql_, escaped.data(), value, length);
    // A negative size is ruled out before the cast, which would turn it into a huge number. "a'b"
    // escapes to 4 bytes and needs a size of 5; with 4 the answer is -1 and `out` is left
    // untouched.
    if (written == static_cast<unsigned long>(-1) || size < 0 || written + 1 > static_cast<size_t>(size)) return -1;
    std::memcpy(out, escaped.data(), written + 1);
    return int32_t(written);
}

}  // namespace platform::mysql
