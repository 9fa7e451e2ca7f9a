#pragma once
// The encrypted channel to the message server: the login announcement and the notices that end the run.
#include <QString>

#include "platform/files/user_files.h"

namespace shell {

// The channel object, constructed at program start and destroyed by the end-of-program clean-up.
void construct_server_channel();
void destroy_server_channel();

// How opening the channel ended: the three failures call for different help.
struct ChannelOpening {
    enum class Outcome {
        opened,
        key_file_untrusted,  // the site's key file may be changed by others than root, or is no key
        unreachable,         // no TLS connection to the server (refused, no route, no answer in time)
        key_mismatch,        // the server presented another key than the one pinned
    };
    Outcome outcome = Outcome::opened;
    QString server;  // "host:port"
    QString detail;  // why not, in the system's or the key check's words
};

// Sets the server's key (the site's key file of those places, else the build's), connects to the host
// and port of sys_qe.ini ([odbc] server, serverport; defaults localhost and 1234) and sends the login
// announcement. A key file that fails its checks stops it before any connection.
ChannelOpening open_server_channel(const platform::FileLocations& places);

// The receive handler: runs for each event of the channel on the window thread.
void on_server_event();

// True once the connection was lost (the channel stays closed for the rest of the run).
bool server_channel_closed();

}  // namespace shell
