#pragma once
// The message server's key the Shell trusts. A build carries one key; an installed Shell (a program
// directory the employee may not write to) trusts the site's key file /etc/orvanta/server.pub instead
// when the administrator put one there, so that one package serves every office's own server.
#include <QString>

#include <optional>

#include "platform/files/user_files.h"
#include "platform/net/public_key_pin.h"

namespace shell {

// The site's key file for a program in those places; empty for a program directory its user may write.
QString site_server_key_file(const platform::FileLocations& places);

// The key of a site key file: a PEM RSA public key of at least 2048 bits, in a file owned by root that
// neither its group nor others may write (whoever could change it could stand in for the server).
// Nothing, with `problem` saying why (a text for the employee), otherwise.
std::optional<platform::RsaPublicKey> read_site_server_key(const QString& path, QString& problem);

// The key to pin: the site's when its file exists, else the build's. Nothing, with `problem` saying
// why, when the site's file fails the checks: no server is trusted rather than one the administrator
// did not name.
std::optional<platform::RsaPublicKey> pinned_server_key(const platform::FileLocations& places,
                                                        const platform::RsaPublicKey& built_in, QString& problem);

}  // namespace shell
