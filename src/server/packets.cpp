/*
 * Builds and reads the byte packets exchanged with the message server. Outgoing packets start with
 * packet_head and grow by appended integers and length-prefixed fields. Incoming ones are first
 * identified by packet_code, after which the caller picks values out by fixed offsets.
 */
#include "server/packets.h"

#include <QtEndian>

#include "platform/text/gbk.h"
#include "plugins/trace.h"

namespace shell {
namespace {

const QByteArray tag("qe_oa_may");
// The 9 bytes of the tag plus the 4 bytes of the message code; it must change if the tag's length
// does.
constexpr int head_size = 13;

void append_integer(QByteArray& packet, int32_t value) {
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    packet.append(bytes, 4);
}

void append_field(QByteArray& packet, const QString& text) {
    const QByteArray bytes = platform::to_gbk(text);
    // The length counts GBK bytes, not characters: a text of two Chinese characters is announced
    // as 4.
    append_integer(packet, int32_t(bytes.size()));
    packet.append(bytes);
}

}  // namespace

QByteArray packet_head(int32_t code) {
    plugins::trace(QStringLiteral("001_001_2002_011"));
    QByteArray head = tag;
    append_integer(head, code);
    return head;
}

QByteArray login_announcement(const QString& employee, const QString& second_field) {
    QByteArray packet = packet_head(message_login);
    append_integer(packet, 2);
    append_field(packet, employee);
    append_field(packet, second_field);
    return packet;
}

std::optional<int32_t> packet_code(const QByteArray& packet) {
    if (packet.size() < head_size || !packet.startsWith(tag)) return std::nullopt;
    return packet_integer(packet, int(tag.size()));
}

std::optional<int32_t> packet_integer(const QByteArray& packet, int offset) {
    // The offset is widened before 4 is added, so an offset near the int limit cannot overflow and
    // slip past the test.
    if (offset < 0 || packet.size() < qsizetype(offset) + 4) return std::nullopt;
    return qFromLittleEndian<qint32>(packet.constData() + offset);
}

QString packet_text(const QByteArray& packet, int offset) {
    if (offset < 0 || packet.size() <= offset) return QString();
    QByteArray text = packet.mid(offset);
    const qsizetype zero = text.indexOf('\0');
    if (zero >= 0) text.truncate(zero);
    return platform::from_gbk(text);
}

}  // namespace shell
