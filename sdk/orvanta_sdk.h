/*
 * Orvanta plug-in SDK.
 *
 * Everything a service plug-in or business module may call in the Shell's process. The functions are
 * implemented by the platform libraries (liborvanta-platform.so, and liborvanta-platform-gui.so for the
 * window and unit functions), which the Shell and every plug-in share and link, so window handles,
 * connection handles and recordset handles are valid across all of them.
 *
 * Conventions:
 *   - every number, handle, colour and flag is int32_t; 1 = true, 0 = false;
 *   - every text is zero-terminated GBK; a text a function returns is owned by the platform and stays
 *     valid until the next call of the same function on the same handle (copy it at once);
 *   - a handle is > 0; 0 or a negative value means "none" or failure; a freed or unknown handle is
 *     refused (failure value), never dereferenced.
 *
 * A plug-in exports its own functions with ORVANTA_PLUGIN_EXPORT. The exports the Shell and the plug-ins
 * call by name are declared in orvanta_exports.h, which this header includes.
 */
#ifndef ORVANTA_SDK_H
#define ORVANTA_SDK_H

#include <stdint.h>

#ifdef __cplusplus
#define ORVANTA_EXTERN_C extern "C"
extern "C" {
#else
#define ORVANTA_EXTERN_C
#endif

#define ORVANTA_PLUGIN_EXPORT ORVANTA_EXTERN_C __attribute__((visibility("default")))
#define ORVANTA_API __attribute__((visibility("default")))

/* ---- Window messages and constants ------------------------------------------------------------- */

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWNA 8
#define SW_RESTORE 9

#define WM_CLOSE 16
#define GWL_WNDPROC (-4)

/* The notification message a plug-in sends to a callback label (and the Shell to the assistant window).
 * It raises the unit's notification event with the message's two parameters. */
#define ORVANTA_WM_NOTIFY 32885

/* First parameter of the notification to the Shell's callback label: the command the Shell runs. */
#define ORVANTA_SHELL_EXIT 1
#define ORVANTA_SHELL_LOGOUT 2
#define ORVANTA_SHELL_STOP_REFRESH 3
#define ORVANTA_SHELL_RESTART_REFRESH 4
#define ORVANTA_SHELL_RELOAD_SHORTCUTS 5

/* The notifications the Shell sends the assistant window's label: (RELOAD_SHORTCUTS, STARTED) once after
 * starting it, (PROGRAM_ENDS, 0) when the employee logs out or the program closes. */
#define ORVANTA_ASSISTANT_RELOAD_SHORTCUTS 5
#define ORVANTA_ASSISTANT_STARTED 21
#define ORVANTA_ASSISTANT_PROGRAM_ENDS 19

#define MB_OK 0x00000000
#define MB_YESNO 0x00000004
#define MB_ICONERROR 0x00000010
#define MB_ICONQUESTION 0x00000020
#define MB_ICONWARNING 0x00000030
#define MB_ICONINFORMATION 0x00000040
#define IDOK 1
#define IDYES 6
#define IDNO 7

#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12

typedef struct ORVANTA_RECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} RECT;

typedef struct ORVANTA_POINT {
    int32_t x;
    int32_t y;
} POINT;

/* A window procedure. Window handles are int32_t; message parameters are pointer-sized. */
typedef intptr_t (*WNDPROC)(int32_t window, uint32_t message, intptr_t wparam, intptr_t lparam);

/* ---- Libraries ---------------------------------------------------------------------------------- */

/* Loads a shared library. A path containing "/" or "\" has its file name matched case-insensitively
 * in its directory; a bare file name is looked up in the program directory. Each call adds one
 * reference. Returns a module handle > 0, or 0. */
ORVANTA_API int32_t LoadLibraryA(const char* file_name);
/* The address of an exported function, or NULL. */
ORVANTA_API void* GetProcAddress(int32_t module, const char* function_name);
/* Drops one reference; the library is unmapped when none is left. Returns 1, or 0 for a bad handle. */
ORVANTA_API int32_t FreeLibrary(int32_t module);

/* ---- Named mutex (one per user session) -------------------------------------------------------- */

#define MUTEX_ALL_ACCESS 0x1F0001
#define MUTEX_MODIFY_STATE 0x0001
/* Opens an existing named mutex: > 0 when another holder exists, else 0. */
ORVANTA_API int32_t OpenMutexA(uint32_t desired_access, int32_t inherit_handle, const char* name);
/* Creates (and holds) the named mutex. Returns a handle > 0, or 0 when another process holds it. */
ORVANTA_API int32_t CreateMutexA(void* security_attributes, int32_t initial_owner, const char* name);
/* Releases a mutex handle. Returns 1, or 0 for a bad handle. */
ORVANTA_API int32_t CloseHandle(int32_t handle);

/* ---- Windows ------------------------------------------------------------------------------------ */

ORVANTA_API intptr_t SendMessageA(int32_t window, uint32_t message, intptr_t wparam, intptr_t lparam);
/* Returns the previous parent's handle (0 for a top-level window), or 0 on failure. */
ORVANTA_API int32_t SetParent(int32_t child, int32_t new_parent);
ORVANTA_API int32_t GetParent(int32_t window);
/* Returns 1 when the window was visible before the call. */
ORVANTA_API int32_t ShowWindow(int32_t window, int32_t command);
ORVANTA_API int32_t IsWindow(int32_t window);
ORVANTA_API int32_t IsWindowVisible(int32_t window);
/* Screen coordinates of the whole window. */
ORVANTA_API int32_t GetWindowRect(int32_t window, RECT* rect);
/* Client area: left and top are 0. */
ORVANTA_API int32_t GetClientRect(int32_t window, RECT* rect);
ORVANTA_API int32_t ScreenToClient(int32_t window, POINT* point);
/* With GWL_WNDPROC: installs a window procedure and returns the previous one (as intptr_t). */
ORVANTA_API intptr_t SetWindowLongA(int32_t window, int32_t index, intptr_t value);
ORVANTA_API intptr_t CallWindowProcA(WNDPROC procedure, int32_t window, uint32_t message, intptr_t wparam,
                                     intptr_t lparam);
/* Bit 0x8000 set while the key is held down. */
ORVANTA_API int16_t GetAsyncKeyState(int32_t virtual_key);
/* The platform message box (MB_* flags); returns IDOK, IDYES or IDNO. */
ORVANTA_API int32_t MessageBoxA(int32_t owner, const char* text, const char* caption, uint32_t type);

/* ---- Tree view items (addressed by 0-based index in tree order: each item before its children) ---- */
/* For a bad handle or index: counts and indexes are -1, texts NULL, the other results 0. */

ORVANTA_API int32_t orv_tree_clear(int32_t tree);
/* Adds an item as the last child of parent_index (-1 = top level). Returns the new item's index, or -1. */
ORVANTA_API int32_t orv_tree_add_item(int32_t tree, int32_t parent_index, const char* caption, int32_t image,
                                      int32_t value, int32_t has_children);
/* Removes every child of the item (the item stays). Returns 1, or 0 for a bad handle or index. */
ORVANTA_API int32_t orv_tree_delete_children(int32_t tree, int32_t index);
ORVANTA_API int32_t orv_tree_item_count(int32_t tree);
ORVANTA_API int32_t orv_tree_item_value(int32_t tree, int32_t index);
ORVANTA_API int32_t orv_tree_item_image(int32_t tree, int32_t index);
ORVANTA_API int32_t orv_tree_item_has_children(int32_t tree, int32_t index);
ORVANTA_API int32_t orv_tree_item_expanded(int32_t tree, int32_t index);
ORVANTA_API int32_t orv_tree_item_parent(int32_t tree, int32_t index);
ORVANTA_API const char* orv_tree_item_text(int32_t tree, int32_t index);
/* The selected item's index, or -1. */
ORVANTA_API int32_t orv_tree_selected(int32_t tree);
ORVANTA_API int32_t orv_tree_select(int32_t tree, int32_t index);

/* ---- List view items (rows 0-based; column 0 is the caption, sub-items from column 1) ----------- */
/* For a bad handle, row or column: counts and indexes are -1, texts NULL, the other results 0. */

ORVANTA_API int32_t orv_list_clear(int32_t list);
ORVANTA_API int32_t orv_list_clear_columns(int32_t list);
ORVANTA_API int32_t orv_list_add_column(int32_t list, const char* title, int32_t width);
/* The number of columns set with orv_list_add_column, or -1. */
ORVANTA_API int32_t orv_list_column_count(int32_t list);
/* The width in pixels that the text takes in the list's font (column titles and cells use it), or -1.
 * A module can choose its column widths from its data with it. */
ORVANTA_API int32_t orv_list_text_width(int32_t list, const char* text);
/* Appends a row. Returns its index, or -1. */
ORVANTA_API int32_t orv_list_add_item(int32_t list, const char* caption, int32_t image, int32_t value);
ORVANTA_API int32_t orv_list_set_sub_item(int32_t list, int32_t row, int32_t column, const char* text);
ORVANTA_API int32_t orv_list_delete_item(int32_t list, int32_t row);
ORVANTA_API int32_t orv_list_count(int32_t list);
ORVANTA_API int32_t orv_list_item_value(int32_t list, int32_t row);
ORVANTA_API int32_t orv_list_item_image(int32_t list, int32_t row);
ORVANTA_API const char* orv_list_item_text(int32_t list, int32_t row, int32_t column);
/* The selected row's index, or -1. */
ORVANTA_API int32_t orv_list_selected(int32_t list);
ORVANTA_API int32_t orv_list_select(int32_t list, int32_t row);

/* ---- MySQL client facility ---------------------------------------------------------------------- */

/* Reconnect (once, then retry the statement) when the server dropped the connection. */
#define ORV_MYSQL_RECONNECT 1
/* Gives up connecting, and waiting for any one read or write of the server, after s seconds (1..255);
 * without it the client library waits as long as the network does. */
#define ORV_MYSQL_TIMEOUT_SECONDS(s) (((s)&0xff) << 8)

/* Opens a connection (charset e.g. "gbk"); host "" with a socket path connects through the socket.
 * Returns a connection handle > 0, or 0 (orv_mysql_connect_error tells why). */
ORVANTA_API int32_t orv_mysql_connect(const char* host, int32_t port, const char* unix_socket, const char* user,
                                      const char* password, const char* database, const char* charset, int32_t flags);
/* TLS of a database connection, for orv_mysql_connect_tls.
 *   required: 1 = the connection is encrypted or not made at all (no fall-back to plain text); the
 *             server's certificate and the host name it is reached by are verified, against ca_file
 *             when given, else against the system's trusted certificate authorities;
 *             0 = no TLS, as orv_mysql_connect.
 *   ca_file:  path of the PEM file with the certificate authority that signed the server's
 *             certificate; NULL or "" = none. Only with required = 1. */
typedef struct orv_mysql_tls {
    int32_t required;
    const char* ca_file;
} orv_mysql_tls;

/* orv_mysql_connect with TLS settings (tls NULL = no TLS). A CA file without required = 1, a CA file
 * that cannot be read, a failed handshake or a server certificate that does not verify: 0, and
 * orv_mysql_connect_error tells which. A connection flagged ORV_MYSQL_RECONNECT reconnects with the
 * same TLS settings. */
ORVANTA_API int32_t orv_mysql_connect_tls(const char* host, int32_t port, const char* unix_socket, const char* user,
                                          const char* password, const char* database, const char* charset,
                                          int32_t flags, const orv_mysql_tls* tls);
/* Why the last orv_mysql_connect or orv_mysql_connect_tls on this thread failed (never contains the
 * password). */
ORVANTA_API const char* orv_mysql_connect_error(void);
ORVANTA_API int32_t orv_mysql_close(int32_t connection);
/* The connection's last error text, "" when none. */
ORVANTA_API const char* orv_mysql_error(int32_t connection);

/* Runs a statement. Returns 1 on success. */
ORVANTA_API int32_t orv_mysql_execute(int32_t connection, const char* sql);
/* The recordset of the last executed statement, positioned on its first row; 0 when it has none. */
ORVANTA_API int32_t orv_mysql_take_result(int32_t connection);
/* Moves to the first row: 1 when positioned on a row. */
ORVANTA_API int32_t orv_mysql_first_row(int32_t recordset);
ORVANTA_API int64_t orv_mysql_row_count(int32_t recordset);
/* Moves to the next row: 1 when positioned on a row, 0 past the end. */
ORVANTA_API int32_t orv_mysql_next_row(int32_t recordset);
/* Reads a column of the current row by name: 1 when read, 0 when the column is missing, there is no
 * current row or the handle is bad. A NULL value reads as "" or 0. */
ORVANTA_API int32_t orv_mysql_read_text(int32_t recordset, const char* column, const char** value);
ORVANTA_API int32_t orv_mysql_read_int(int32_t recordset, const char* column, int32_t* value);
ORVANTA_API int32_t orv_mysql_read_int64(int32_t recordset, const char* column, int64_t* value);
ORVANTA_API int32_t orv_mysql_column_count(int32_t recordset);
ORVANTA_API const char* orv_mysql_column_name(int32_t recordset, int32_t column_index);
ORVANTA_API int32_t orv_mysql_read_text_at(int32_t recordset, int32_t column_index, const char** value);
/* Releases a recordset. Returns 1, or 0 for a bad handle. */
ORVANTA_API int32_t orv_mysql_free(int32_t recordset);
/* Escapes value for a single-quoted SQL literal on the connection's charset into out (size bytes,
 * zero-terminated). Returns the escaped length, or -1 when out is too small or the handle is bad.
 * An out of 2 * strlen(value) + 1 bytes is always enough. */
ORVANTA_API int32_t orv_mysql_escape(int32_t connection, const char* value, char* out, int32_t size);

#ifdef __cplusplus
}
#endif

#include "orvanta_exports.h"

#endif
