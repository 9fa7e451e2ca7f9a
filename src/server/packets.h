#pragma once
// Packets of the server channel: the tag "qe_oa_may", a 32-bit little-endian message code, then the
// payload of the code. Integers are 32-bit little-endian, texts GBK without a terminating zero.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace shell {

inline constexpr int32_t message_login = 601;
inline constexpr int32_t message_login_answer = 602;
inline constexpr int32_t message_logged_in_elsewhere = 603;
inline constexpr int32_t message_account_locked = 604;

// The 13-byte head: tag and message code.
QByteArray packet_head(int32_t code);
// Message 601: the head, the value 2, then each field as its GBK byte length and its bytes.
QByteArray login_announcement(const QString& employee, const QString& second_field);

// The message code of a packet, or nothing when it is shorter than a head or its tag differs.
std::optional<int32_t> packet_code(const QByteArray& packet);
// The 32-bit integer at offset, or nothing when the packet ends before it.
std::optional<int32_t> packet_integer(const QByteArray& packet, int offset);
// The text from offset up to the first zero byte or the end of the packet ("" when it ends before).
QString packet_text(const QByteArray& packet, int offset);

}  // namespace shell
