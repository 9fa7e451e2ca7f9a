#pragma once

namespace shell {

// Connects the server channel and announces the login; false when the connection failed.
bool open_server_channel();

}  // namespace shell
