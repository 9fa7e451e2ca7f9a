#pragma once
// A TLS 1.3 server inside the test process, on a free loopback port, with the certificate and key of
// the given files. The client under test drives it by processing events.
#include <gtest/gtest.h>

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>

#include <vector>

class TlsTestServer {
public:
    TlsTestServer(const char* certificate_path, const char* private_key_path) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setProtocol(QSsl::TlsV1_3OrLater);
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        configuration.setLocalCertificate(QSslCertificate(read(certificate_path), QSsl::Pem));
        configuration.setPrivateKey(QSslKey(read(private_key_path), QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey));
        server_.setSslConfiguration(configuration);
        QObject::connect(&server_, &QSslServer::pendingConnectionAvailable, &server_, [this] {
            while (server_.hasPendingConnections()) {
                auto* client = qobject_cast<QSslSocket*>(server_.nextPendingConnection());
                clients_.push_back(client);
                QObject::connect(client, &QSslSocket::readyRead, client,
                                 [this, client] { received_ += client->readAll(); });
            }
        });
        QObject::connect(&server_, &QSslServer::startedEncryptionHandshake, &server_, [this] { ++handshakes_; });
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0)) << server_.errorString().toStdString();
    }

    quint16 port() const { return server_.serverPort(); }
    int handshakes() const { return handshakes_; }
    // Everything the clients sent once encrypted.
    const QByteArray& received() const { return received_; }

    // The first client whose handshake completed, waiting for it; nullptr (and a failure) when none comes.
    QSslSocket* client() {
        const bool arrived = QTest::qWaitFor([this] { return !clients_.empty(); }, 5000);
        EXPECT_TRUE(arrived) << "no client completed the handshake";
        return arrived ? clients_.front() : nullptr;
    }

private:
    static QByteArray read(const char* path) {
        QFile file(QString::fromUtf8(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        return file.readAll();
    }

    QSslServer server_;
    std::vector<QSslSocket*> clients_;
    QByteArray received_;
    int handshakes_ = 0;
};
