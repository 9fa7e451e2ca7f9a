/*
 * Socket callbacks append to the events vector, and wait_for_events() runs the Qt event loop until
 * enough have arrived. Packets start with packet_head() and grow by append_int(), which fixes the
 * byte order as little-endian; int_at() reads integers back the same way.
 */
#pragma once
// A Shell's end of the channel for the server tests: the platform's encrypted socket with the build's
// server key, recording every event, and the packets a Shell sends, built byte by byte.
#include "platform/net/encrypted_socket.h"

#include <server_public_key.h>

#include <QCryptographicHash>
#include <QTest>
#include <QtEndian>

#include <vector>

struct ChannelEvent {
    int32_t kind;
    QByteArray data;
};

class ChannelClient {
public:
    ChannelClient() { socket_.set_public_key(server_public_key::exponent_hex, server_public_key::modulus_hex); }

    bool connect(quint16 port) {
        // The callback holds this, so the client must stay at its address once connected. Braced
        // initialisation runs left to right, so the kind is read before receive().
        return socket_.connect(QStringLiteral("127.0.0.1"), port, [this] {
            events.push_back({socket_.event_kind(), socket_.receive()});
        });
    }
    bool send(const QByteArray& packet) { return socket_.send(packet); }
    bool wait_for_events(size_t count, int milliseconds = 5000) {
        return QTest::qWaitFor([&] { return events.size() >= count; }, milliseconds);
    }
    bool closed() const {
        return !events.empty() && events.back().kind == platform::EncryptedSocket::connection_closed;
    }

    std::vector<ChannelEvent> events;

private:
    platform::EncryptedSocket socket_;
};

inline void append_int(QByteArray& packet, int32_t value) {
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    packet.append(bytes, 4);
}

inline QByteArray packet_head(int32_t code) {
    QByteArray packet("qe_oa_may");
    append_int(packet, code);
    return packet;
}

// Message 601 as the Shell builds it.
inline QByteArray login_announcement(const QByteArray& employee, const QByteArray& token) {
    // Both lengths count bytes: "1001" with "token-of-1001" gives 13 + 4 + 4 + 4 + 4 + 13 = 42
    // bytes.
    QByteArray packet = packet_head(601);
    append_int(packet, 2);
    append_int(packet, int32_t(employee.size()));
    packet.append(employee);
    append_int(packet, int32_t(token.size()));
    packet.append(token);
    return packet;
}

inline int32_t int_at(const QByteArray& packet, qsizetype offset) {
    // A packet too short for the read gives -999, so a comparison with 1 fails instead of reading
    // past the end.
    return packet.size() >= offset + 4 ? qFromLittleEndian<qint32>(packet.constData() + offset) : -999;
}

inline QString token_hash(const QByteArray& token) {
    return QString::fromLatin1(QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex());
}
