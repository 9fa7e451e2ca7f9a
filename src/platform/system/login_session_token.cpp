/*
 * Keeps one token in a function-local static, which the setter overwrites and the getter hands out
 * by value.
 */
#include "platform/system/login_session_token.h"

namespace platform {
namespace {

QByteArray& stored_token() {
    static QByteArray token;
    return token;
}

}  // namespace

void set_login_session_token(const QByteArray& token) {
    QByteArray& stored = stored_token();
    stored.fill('\0');
    stored = token;
}

QByteArray login_session_token() { return stored_token(); }

}  // namespace platform
