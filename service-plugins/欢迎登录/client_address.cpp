/*
 * Walks the network interfaces in the order Qt lists them, so a machine with several IPv4
 * addresses reports whichever comes first, and one with only IPv6 gets the fallback.
 */
#include "client_address.h"

#include <QNetworkInterface>

QString client_address() {
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack)) continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) return address.toString();
        }
    }
    return QStringLiteral("127.0.0.1");
}
