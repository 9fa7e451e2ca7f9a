// The MySQL client facility of the SDK: connection and recordset handles over the client library.
#include <orvanta_sdk.h>

#include "platform/mysql/connection.h"
#include "platform/mysql/handle_registry.h"
#include "platform/mysql/recordset.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using platform::mysql::Connection;
using platform::mysql::ConnectParameters;
using platform::mysql::HandleRegistry;
using platform::mysql::Recordset;

namespace {

// A static inside the function is built at the first call, so it does not depend on the order in
// which other files' globals are set up.
HandleRegistry<Connection>& connections() {
    static HandleRegistry<Connection> registry;
    return registry;
}

// Counted apart from the connections: connection 1 and recordset 1 can exist together, so a handle
// means something only to the calls of its own kind.
HandleRegistry<Recordset>& recordsets() {
    static HandleRegistry<Recordset> registry;
    return registry;
}

// A failed connect has no handle to ask for its error, so the text is kept per thread. The next
// connect on the thread overwrites it, which also ends the life of a pointer got from
// orv_mysql_connect_error.
thread_local std::string last_connect_error;

// Building a std::string from a null pointer is undefined, so null becomes "" here; Connection
// passes an empty host, user, database or socket to the client library as null again.
std::string text_or_empty(const char* text) { return text == nullptr ? std::string() : std::string(text); }

// A column's text parsed as a whole number the way the C library reads one: leading blanks, sign and
// digits; anything else ends the number, and text without digits is 0.
int64_t leading_number(const char* text) { return std::strtoll(text, nullptr, 10); }

// An unknown handle and a null from Recordset::value come back alike. The readers answer both with
// 0 and leave the caller's variable unchanged.
const char* current_value(int32_t recordset, const char* column) {
    const Recordset* rows = recordsets().find(recordset);
    if (rows == nullptr) return nullptr;
    return rows->value(rows->column_index(column));
}

}  // namespace

extern "C" {

int32_t orv_mysql_connect(const char* host, int32_t port, const char* unix_socket, const char* user,
                          const char* password, const char* database, const char* charset, int32_t flags) {
    // Without a TLS structure tls_required keeps its default, false.
    return orv_mysql_connect_tls(host, port, unix_socket, user, password, database, charset, flags, nullptr);
}

int32_t orv_mysql_connect_tls(const char* host, int32_t port, const char* unix_socket, const char* user,
                              const char* password, const char* database, const char* charset, int32_t flags,
                              const orv_mysql_tls* tls) {
    ConnectParameters parameters;
    parameters.host = text_or_empty(host);
    parameters.port = port;
    parameters.unix_socket = text_or_empty(unix_socket);
    parameters.user = text_or_empty(user);
    parameters.password = text_or_empty(password);
    parameters.database = text_or_empty(database);
    parameters.charset = text_or_empty(charset);
    parameters.flags = flags;
    if (tls != nullptr) {
        // Only the value 1 requires TLS. A CA file given with any other value makes the connect
        // fail in Connection::set_tls_options.
        parameters.tls_required = tls->required == 1;
        parameters.tls_ca_file = text_or_empty(tls->ca_file);
    }
    // open writes the error text on success too, clearing what an earlier failure on this thread
    // left.
    std::unique_ptr<Connection> connection = Connection::open(std::move(parameters), last_connect_error);
    if (connection == nullptr) return 0;
    return connections().add(std::move(connection));
}

const char* orv_mysql_connect_error(void) { return last_connect_error.c_str(); }

// Removing the handle destroys the Connection, which closes the link and frees rows not yet taken.
// Recordsets already taken are in their own registry and keep their handles.
int32_t orv_mysql_close(int32_t connection) { return connections().remove(connection) ? 1 : 0; }

const char* orv_mysql_error(int32_t connection) {
    const Connection* open = connections().find(connection);
    // The pointer leads into the connection's own text, so it holds only until the next execute or
    // close on that handle.
    return open == nullptr ? "unknown connection handle" : open->error();
}

int32_t orv_mysql_execute(int32_t connection, const char* sql) {
    Connection* open = connections().find(connection);
    if (open == nullptr || sql == nullptr) return 0;
    return open->execute(sql) ? 1 : 0;
}

// Moves the rows out of the connection, so a second call gives 0. A statement without rows gives 0
// as well; whether it failed is told by orv_mysql_execute.
int32_t orv_mysql_take_result(int32_t connection) {
    Connection* open = connections().find(connection);
    if (open == nullptr) return 0;
    MYSQL_RES* result = open->take_result();
    if (result == nullptr) return 0;
    return recordsets().add(std::make_unique<Recordset>(result));
}

int32_t orv_mysql_first_row(int32_t recordset) {
    Recordset* rows = recordsets().find(recordset);
    return rows != nullptr && rows->first_row() ? 1 : 0;
}

int64_t orv_mysql_row_count(int32_t recordset) {
    const Recordset* rows = recordsets().find(recordset);
    // An unknown handle counts 0 rows, the same answer as an empty result.
    return rows == nullptr ? 0 : rows->row_count();
}

int32_t orv_mysql_next_row(int32_t recordset) {
    Recordset* rows = recordsets().find(recordset);
    return rows != nullptr && rows->next_row() ? 1 : 0;
}

// The text is not copied: the caller receives the pointer Recordset returned.
int32_t orv_mysql_read_text(int32_t recordset, const char* column, const char** value) {
    const char* text = current_value(recordset, column);
    if (text == nullptr || value == nullptr) return 0;
    *value = text;
    return 1;
}

// Numbers outside the range are held at its ends: "3000000000" reads as 2147483647. "12abc" reads
// as 12, and "abc" as 0 with a return of 1, so the return value does not tell whether the text was
// a number.
int32_t orv_mysql_read_int(int32_t recordset, const char* column, int32_t* value) {
    const char* text = current_value(recordset, column);
    if (text == nullptr || value == nullptr) return 0;
    *value = int32_t(std::clamp<int64_t>(leading_number(text), INT32_MIN, INT32_MAX));
    return 1;
}

// strtoll stops at the 64-bit limits, so an unsigned column holding 18446744073709551615 reads as
// 9223372036854775807.
int32_t orv_mysql_read_int64(int32_t recordset, const char* column, int64_t* value) {
    const char* text = current_value(recordset, column);
    if (text == nullptr || value == nullptr) return 0;
    *value = leading_number(text);
    return 1;
}

int32_t orv_mysql_column_count(int32_t recordset) {
    const Recordset* rows = recordsets().find(recordset);
    return rows == nullptr ? 0 : rows->column_count();
}

const char* orv_mysql_column_name(int32_t recordset, int32_t column_index) {
    const Recordset* rows = recordsets().find(recordset);
    return rows == nullptr ? nullptr : rows->column_name(column_index);
}

int32_t orv_mysql_read_text_at(int32_t recordset, int32_t column_index, const char** value) {
    const Recordset* rows = recordsets().find(recordset);
    // Reads by position without a name lookup, so columns that share a name can each be reached.
    const char* text = rows == nullptr ? nullptr : rows->value(column_index);
    if (text == nullptr || value == nullptr) return 0;
    *value = text;
    return 1;
}

// The handle is not given out again, so freeing it twice just returns 0 the second time.
int32_t orv_mysql_free(int32_t recordset) { return recordsets().remove(recordset) ? 1 : 0; }

int32_t orv_mysql_escape(int32_t connection, const char* value, char* out, int32_t size) {
    const Connection* open = connections().find(connection);
    // Failure is -1 because 0 is a valid length: an empty value writes only the NUL. The
    // connection is needed since escaping follows its character set.
    if (open == nullptr || value == nullptr || out == nullptr) return -1;
    return open->escape(value, out, size);
}

}  // extern "C"
