#include "server/server_channel.h"

namespace shell {

// The encrypted channel to the message server is not available in this build: opening it fails, which
// the start-up reports as a failed server connection.
bool open_server_channel() { return false; }

}  // namespace shell
