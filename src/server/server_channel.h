#pragma once
// The encrypted channel to the message server: the login announcement and the notices that end the run.
#include <QString>

namespace shell {

// The channel object, constructed at program start and destroyed by the end-of-program clean-up.
void construct_server_channel();
void destroy_server_channel();

// Sets the server's key, connects to the host and port of sys_qe.ini ([odbc] server, serverport;
// defaults localhost and 1234) and sends the login announcement. False when the connection failed.
bool open_server_channel();

// The receive handler: runs for each event of the channel on the window thread.
void on_server_event();

// True once the connection was lost (the channel stays closed for the rest of the run).
bool server_channel_closed();

}  // namespace shell
