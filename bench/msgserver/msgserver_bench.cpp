// Load on the message server through the Shell's own encrypted socket.
//
//   msgserver_bench storm <port> <logins> <accounts>
//       one login after the other (connect, TLS handshake, 601, wait for 602, close), accounts
//       b1..b<accounts> in turn; prints "logins_per_second <n>"
//   msgserver_bench hold <port> <clients> <server pid>
//       logs in accounts b1..b<clients> and keeps every connection; prints the server's resident
//       memory before and after and "bytes_per_session <n>"
//
// The accounts' session tokens are "bench-token-<i>" (bench/msgserver.sh creates them).
#include "platform/net/encrypted_socket.h"

#include <server_public_key.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <QtEndian>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

void append_int(QByteArray& packet, int32_t value) {
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    packet.append(bytes, 4);
}

QByteArray login_announcement(int account) {
    const QByteArray employee = "b" + QByteArray::number(account);
    const QByteArray token = "bench-token-" + QByteArray::number(account);
    QByteArray packet("qe_oa_may");
    append_int(packet, 601);
    append_int(packet, 2);
    append_int(packet, int32_t(employee.size()));
    packet.append(employee);
    append_int(packet, int32_t(token.size()));
    packet.append(token);
    return packet;
}

// One Shell: logs in and remembers whether the server accepted it.
class BenchClient {
public:
    BenchClient() { socket_.set_public_key(server_public_key::exponent_hex, server_public_key::modulus_hex); }

    bool log_in(quint16 port, int account) {
        const bool connected = socket_.connect(QStringLiteral("127.0.0.1"), port, [this] {
            if (socket_.event_kind() != platform::EncryptedSocket::data_arrived) {
                closed_ = true;
                return;
            }
            const QByteArray packet = socket_.receive();
            answered_ = packet.size() >= 21 && qFromLittleEndian<qint32>(packet.constData() + 9) == 602;
            accepted_ = answered_ && qFromLittleEndian<qint32>(packet.constData() + 17) != 0;
        });
        return connected && socket_.send(login_announcement(account));
    }
    bool answered() const { return answered_ || closed_; }
    bool accepted() const { return accepted_; }

private:
    platform::EncryptedSocket socket_;
    bool answered_ = false;
    bool accepted_ = false;
    bool closed_ = false;
};

// Processes events until `done` holds or the time is up.
template <typename Done>
bool wait_until(Done done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

long resident_kib(const QString& pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QRegularExpression vm_rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    const QRegularExpressionMatch match = vm_rss.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

int storm(quint16 port, int logins, int accounts) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < logins; ++i) {
        BenchClient client;
        if (!client.log_in(port, 1 + i % accounts) || !wait_until([&] { return client.answered(); }, 10000) ||
            !client.accepted()) {
            std::fprintf(stderr, "login %d failed\n", i);
            return 1;
        }
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    std::printf("logins %d seconds %.3f\nlogins_per_second %.1f\n", logins, seconds, logins / seconds);
    return 0;
}

int hold(quint16 port, int clients, const QString& server_pid) {
    // Let the server settle, then measure before the first connection.
    wait_until([] { return false; }, 500);
    const long before = resident_kib(server_pid);
    std::vector<std::unique_ptr<BenchClient>> held;
    held.reserve(size_t(clients));
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= clients; ++i) {
        held.push_back(std::make_unique<BenchClient>());
        if (!held.back()->log_in(port, i)) {
            std::fprintf(stderr, "client %d could not connect\n", i);
            return 1;
        }
    }
    const bool all_answered = wait_until(
        [&] {
            for (const auto& client : held)
                if (!client->answered()) return false;
            return true;
        },
        60000);
    int accepted = 0;
    for (const auto& client : held) accepted += client->accepted() ? 1 : 0;
    if (!all_answered || accepted != clients) {
        std::fprintf(stderr, "%d of %d clients were accepted\n", accepted, clients);
        return 1;
    }
    wait_until([] { return false; }, 1000);
    const long after = resident_kib(server_pid);
    if (before < 0 || after < 0) {
        std::fprintf(stderr, "cannot read the server's memory\n");
        return 1;
    }
    std::printf("sessions %d connect_seconds %.1f server_rss_before_kib %ld server_rss_after_kib %ld\n"
                "bytes_per_session %.0f\n",
                clients, double(clock.elapsed()) / 1000, before, after, double(after - before) * 1024 / clients);
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: msgserver_bench storm <port> <logins> <accounts>\n"
                 "       msgserver_bench hold <port> <clients> <server pid>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 4) return usage();
    const quint16 port = quint16(arguments[1].toUInt());
    const int count = arguments[2].toInt();
    if (port == 0 || count <= 0) return usage();
    if (arguments[0] == QLatin1String("storm")) return storm(port, count, qMax(1, arguments[3].toInt()));
    if (arguments[0] == QLatin1String("hold")) return hold(port, count, arguments[3]);
    return usage();
}
