#pragma once
// The packets of the server channel: the tag "qe_oa_may", a message code, then the payload; integers
// are 32-bit little-endian.
//
//   601 client -> server  login announcement: 13 the value 2, 17 len1, 21 employee number,
//                         21+len1 len2, 25+len1 session token
//   602 server -> client  answer: 13 zero, 17 result (1 accepted, 0 refused)
//   603 server -> client  logged in elsewhere: 13 zero, 17 zero, 21 the other client's address,
//                         zero-terminated
//   604 server -> client  the account has been locked
#include <QByteArray>

#include <cstdint>
#include <optional>

namespace msgserver {

enum MessageCode : int32_t {
    login_announcement = 601,
    login_answer = 602,
    logged_in_elsewhere = 603,
    account_locked = 604,
};

struct LoginAnnouncement {
    QByteArray employee;  // GBK
    QByteArray token;     // the session token the login handed out
};

// The announcement in the packet; nothing when the packet is anything else or malformed (wrong tag,
// other code, a length that runs past the end). Bytes after the token are ignored.
std::optional<LoginAnnouncement> parse_login_announcement(const QByteArray& packet);

QByteArray login_answer_packet(bool accepted);
QByteArray logged_in_elsewhere_packet(const QByteArray& other_address);
QByteArray account_locked_packet();

}  // namespace msgserver
