#pragma once
// The session token of this program's login, kept in the one library every plug-in shares: the login
// plug-in sets it when the database accepts a login; plug-ins whose database calls must name the
// caller's session (a password change, administration) read it. It is never written anywhere.
#include <QByteArray>

namespace platform {

void set_login_session_token(const QByteArray& token);
// Empty before a login.
QByteArray login_session_token();

}  // namespace platform
