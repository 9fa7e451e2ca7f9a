#pragma once
// One client connection of the message server, from the TLS handshake to its end.
#include "platform/net/frame_reader.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSslSocket>
#include <QString>

namespace msgserver {

struct ClientSession {
    QString id;       // unique within the server's run, stored in the presence table
    quint64 arrival = 0;  // counts the connections in the order they came; the oldest is dropped first
    QString address;  // the client's IP address as text
    QPointer<QSslSocket> socket;
    platform::FrameReader reader;
    QString account;  // set once the login was accepted
    QElapsedTimer online;  // runs from the accepted login
    bool ending = false;   // a last packet is on its way; anything it sends now is ignored
};

}  // namespace msgserver
