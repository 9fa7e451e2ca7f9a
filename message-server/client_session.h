#pragma once
// One client connection of the message server, from the TLS handshake to its end.
#include "platform/net/frame_reader.h"
#include "tls_connection.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <cstdint>

namespace msgserver {

struct ClientSession {
    QString id;           // unique within the server's run, stored in the presence table
    quint64 arrival = 0;  // counts the connections in the order they came; the oldest is dropped first
    QString address;      // the client's IP address as text
    QPointer<TlsConnection> connection;
    platform::FrameReader reader;
    bool announced = false;     // a well-formed login announcement came; its check is waiting or running
    QString account;            // set once the login was accepted
    int64_t login_session = 0;  // login_sessions.id of the accepted token
    int64_t login_event = 0;    // login_events.id of the accepted login: the later login wins
    QElapsedTimer online;       // runs from the accepted login
    bool ending = false;        // a last packet is on its way; anything it sends now is ignored
};

}  // namespace msgserver
