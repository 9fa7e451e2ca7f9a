/*
 * Builds the server's outgoing packets and takes the login announcement apart. The builders start
 * from tag and code and append fields in wire order, so the order of the append calls is the
 * layout. The parser compares the fixed fields first, then walks both texts with one moving
 * offset.
 */
#include "packets.h"

#include <QtEndian>

namespace msgserver {
namespace {

const QByteArray tag = QByteArrayLiteral("qe_oa_may");
// Nine bytes of tag plus four of code.
constexpr qsizetype head_size = 13;
constexpr int32_t announcement_version = 2;

void append_int(QByteArray& packet, int32_t value) {
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    packet.append(bytes, 4);
}

QByteArray packet_head(MessageCode code) {
    QByteArray packet = tag;
    append_int(packet, code);
    return packet;
}

// Reads the integer at `offset` when four bytes are there.
std::optional<int32_t> int_at(const QByteArray& packet, qsizetype offset) {
    if (offset < 0 || packet.size() - offset < 4) return std::nullopt;
    return qFromLittleEndian<qint32>(packet.constData() + offset);
}

// The length-prefixed text at `offset`, advancing `offset` past it.
std::optional<QByteArray> text_at(const QByteArray& packet, qsizetype& offset) {
    const std::optional<int32_t> length = int_at(packet, offset);
    // Subtracting from the size, not adding to the offset, keeps a huge length from overflowing.
    // With 30 bytes and offset 17, 9 remain after the length, so a length of 10 is refused.
    if (!length || *length < 0 || packet.size() - offset - 4 < *length) return std::nullopt;
    const QByteArray text = packet.mid(offset + 4, *length);
    offset += 4 + *length;
    return text;
}

}  // namespace

std::optional<LoginAnnouncement> parse_login_announcement(const QByteArray& packet) {
    // An empty optional equals no number, so a packet too short for its code or version fails here
    // too.
    if (!packet.startsWith(tag) || int_at(packet, 9) != login_announcement ||
        int_at(packet, head_size) != announcement_version)
        return std::nullopt;
    qsizetype offset = head_size + 4;
    std::optional<QByteArray> employee = text_at(packet, offset);
    if (!employee) return std::nullopt;
    std::optional<QByteArray> token = text_at(packet, offset);
    if (!token) return std::nullopt;
    return LoginAnnouncement{std::move(*employee), std::move(*token)};
}

QByteArray login_answer_packet(bool accepted) {
    QByteArray packet = packet_head(login_answer);
    append_int(packet, 0);
    append_int(packet, accepted ? 1 : 0);
    return packet;
}

QByteArray logged_in_elsewhere_packet(const QByteArray& other_address) {
    QByteArray packet = packet_head(logged_in_elsewhere);
    append_int(packet, 0);
    append_int(packet, 0);
    packet.append(other_address);
    // The array's own terminator is not counted in its size, so the zero is appended explicitly.
    packet.append('\0');
    return packet;
}

QByteArray account_locked_packet() { return packet_head(account_locked); }

}  // namespace msgserver
