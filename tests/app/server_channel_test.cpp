// The server channel during the start-up: the Shell runs as its own process and talks TLS to a server
// in the test process that answers its login announcement as each test scripts.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTimer>
#include <QtEndian>

#include <functional>

#include "platform/net/tls_test_server.h"
#include "server/packets.h"
#include "shell_process.h"
#include "support/test_database.h"

namespace {

// Puts the packet's size in front as four big-endian bytes. A 604 packet without payload has 9 + 4
// = 13 bytes, so its frame starts with 00 00 00 0D.
QByteArray frame(const QByteArray& packet) {
    char length[4];
    qToBigEndian<quint32>(quint32(packet.size()), length);
    return QByteArray(length, 4) + packet;
}

// Lays out the nine-byte tag, the code and the payload. The code is little-endian, unlike the
// frame length: 602 becomes 5A 02 00 00.
QByteArray packet(int32_t code, const QByteArray& payload) {
    QByteArray bytes("qe_oa_may");
    char number[4];
    qToLittleEndian<qint32>(code, number);
    return bytes + QByteArray(number, 4) + payload;
}

// Joins the values as four little-endian bytes each, so {0, 7} gives eight bytes with the 7 in the
// fifth.
QByteArray integers(std::initializer_list<int32_t> values) {
    QByteArray bytes;
    for (int32_t value : values) {
        char number[4];
        qToLittleEndian<qint32>(value, number);
        bytes += QByteArray(number, 4);
    }
    return bytes;
}

// Gives each test its own database with the server setting on, and a fake login that answers 1001
// and token. expected_announcement is built from the same two values, so they must change together
// with the script in SetUp().
class ServerChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        database.execute(QStringLiteral("update xtsz set `使用服务器`='1'"));
        shell.use_database(database.name());
        shell.script(QStringLiteral("外部接口_欢迎登录"), {QStringLiteral("1001｜token")});
    }

    // Runs the Shell against server; `answer` runs once the whole 601 frame has arrived. More lines of
    // sys_qe.ini's [odbc] may be given.
    ShellRun run_against(TlsTestServer& server, const std::function<void(QSslSocket*)>& answer,
                         const QString& more_settings = QString()) {
        // The settings are written anew for each run because each server has its own port.
        // more_settings follows serverport directly and so still belongs to the [odbc] section.
        shell.write(
            QStringLiteral("sys_qe.ini"),
            (QStringLiteral("[odbc]\r\nserver=127.0.0.1\r\nserverport=%1\r\n").arg(server.port()) + more_settings)
                .toUtf8());
        bool answered = false;
        QTimer poll;
        // The timer fires while shell.run() waits, since that wait handles events. The lambda
        // holds references to locals, which is sound because poll ends with this function and
        // takes the connection with it.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The announcement may arrive in pieces, so only its size is awaited; tests that care
            // about the content compare it afterwards. The flag keeps later timeouts from
            // answering again.
            if (answered || server.received().size() < expected_announcement.size()) return;
            answered = true;
            answer(server.client());
        });
        poll.start(5);
        return shell.run();
    }

    static void send(QSslSocket* client, const QByteArray& packet_bytes) {
        client->write(frame(packet_bytes));
        client->flush();
    }

    test_support::TestDatabase database;
    ShellProcess shell;
    const QByteArray expected_announcement =
        frame(shell::login_announcement(QStringLiteral("1001"), QStringLiteral("token")));
};

// Looks for a logged message box call whose second last argument is the code and whose last is
// empty, that is, a line ending in ", 001_001_00004, )".
bool showed(const ShellRun& run, const QString& code) {
    for (const QString& line : run.log)
        if (line.startsWith(QStringLiteral("外部接口_信息框(")) &&
            line.endsWith(QStringLiteral(", ") + code + QStringLiteral(", )")))
            return true;
    return false;
}

TEST_F(ServerChannelTest, AnAcceptedLoginCompletesTheStartUp) {
    TlsTestServer server(ORVANTA_SERVER_CERTIFICATE, ORVANTA_SERVER_PRIVATE_KEY);
    const ShellRun run = run_against(server, [](QSslSocket* client) {
        // A tag differing in its last byte is ignored; a result of 7 accepts like 1.
        QByteArray wrong_tag = packet(602, integers({0, 0}));
        // The tag fills bytes 0 to 8, so this spoils its last letter. The packet carries result 0,
        // as the refused login below does, so acting on it would not go unnoticed.
        wrong_tag[8] = 'x';
        send(client, wrong_tag);
        send(client, packet(602, integers({0, 7})));
    });
    EXPECT_EQ(server.received(), expected_announcement);
    ASSERT_TRUE(run.completed()) << qPrintable(run.log.join(QLatin1Char('\n')));
    EXPECT_EQ(run.report.value("visible"), "1");
    EXPECT_EQ(run.report.value("server_enabled"), "1");
}

// One packet that ends the program, with the message code and exit code it must lead to.
struct EndingCase {
    const char* name;
    QByteArray packet;
    const char* message;
    int exit_code;  // a refused login is a start-up that failed; the notices end a run
};

class ServerEndsTheProgram : public ServerChannelTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ServerEndsTheProgram, WithItsMessage) {
    TlsTestServer server(ORVANTA_SERVER_CERTIFICATE, ORVANTA_SERVER_PRIVATE_KEY);
    // The lambda refers to this local copy, which lives until run_against() has returned and the
    // run is over.
    const QByteArray notice = GetParam().packet;
    const ShellRun run = run_against(server, [&notice](QSslSocket* client) { send(client, notice); });
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exit_code, GetParam().exit_code);
    EXPECT_FALSE(run.completed());
    EXPECT_TRUE(showed(run, QString::fromUtf8(GetParam().message))) << qPrintable(run.log.join(QLatin1Char('\n')));
}

// The length 9 keeps the zero byte after the eight characters of the address. Both 603 cases
// expect the same message and exit code, so the address may be absent.
INSTANTIATE_TEST_SUITE_P(
    Notices, ServerEndsTheProgram,
    ::testing::Values(EndingCase{"refused", packet(602, integers({1, 0})), "001_001_00004", 13},
                      EndingCase{"elsewhere_without_address", packet(603, integers({0, 0})), "001_001_00005", 0},
                      EndingCase{"elsewhere", packet(603, integers({0, 0}) + QByteArray("10.1.2.3", 9)),
                                 "001_001_00005", 0},
                      EndingCase{"locked", packet(604, QByteArray()), "001_001_00006", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerChannelTest, ALostConnectionAsksWhetherToEnd) {
    for (const char* answer : {"5", "0"}) {
        TlsTestServer server(ORVANTA_SERVER_CERTIFICATE, ORVANTA_SERVER_PRIVATE_KEY);
        // Scripting the same function again replaces its answer, so the second round sees only
        // "0".
        shell.script(QStringLiteral("外部接口_信息框"), {QString::fromUtf8(answer)});
        // This runs once the announcement is complete, so the connection is lost while the Shell
        // still waits for its login answer.
        const ShellRun run = run_against(server, [](QSslSocket* client) { client->disconnectFromHost(); });
        EXPECT_TRUE(showed(run, QStringLiteral("001_001_00003"))) << answer;
        EXPECT_EQ(run.exit_code, 0) << answer;
        // Yes ends the program; any other answer goes on without the channel.
        EXPECT_EQ(run.completed(), QByteArray(answer) != "5") << answer;
    }
}

// A rogue server with the right key: 1,000 packets of random bytes, of unknown codes, cut before their
// code and 602 answers cut before their result change nothing; the answer after them still counts.
TEST_F(ServerChannelTest, RandomAndTruncatedPacketsAreIgnored) {
    TlsTestServer server(ORVANTA_SERVER_CERTIFICATE, ORVANTA_SERVER_PRIVATE_KEY);
    const ShellRun run = run_against(server, [](QSslSocket* client) {
        QRandomGenerator random(20261213);  // a fixed seed, so that a failure repeats
        const auto random_bytes = [&random](int length) {
            QByteArray bytes(length, Qt::Uninitialized);
            for (char& byte : bytes) byte = char(random.bounded(256));
            return bytes;
        };
        // Intact, each of these would have an effect: accept the login, or end the program with
        // one of two notices. The cuts below are taken from them, so a reader that trusted the
        // code alone would act.
        const QByteArray acting[] = {packet(602, integers({0, 1})),
                                     packet(603, integers({0, 0}) + QByteArray("10.1.2.3", 9)),
                                     packet(604, QByteArray())};
        for (int i = 0; i < 1000; ++i) {
            switch (i % 4) {
            case 0:
                // The length runs from 0 to 79, so empty packets can occur too.
                send(client, random_bytes(random.bounded(80)));
                break;
            case 1: {
                int32_t code = int32_t(random.generate());
                // Random codes may be negative or large, but must not hit 602 to 604 by chance;
                // those three are moved to 605.
                if (code >= 602 && code <= 604) code = 605;
                send(client, packet(code, random_bytes(random.bounded(40))));
                break;
            }
            case 2:
                // Tag and code take 13 bytes, and left() keeps 0 to 12 of them, so at least the
                // last byte of the code is missing.
                send(client, acting[random.bounded(3)].left(random.bounded(13)));
                break;
            default:
                // A whole 602 answer has 9 + 4 + 8 = 21 bytes. Keeping 13 to 20 leaves the code
                // intact but cuts off at least the last byte of the result.
                send(client, acting[0].left(13 + random.bounded(8)));
                break;
            }
        }
        // The one intact answer comes last, so the start-up can complete only if the frames before
        // it were all read with their right lengths.
        send(client, packet(602, integers({0, 1})));
    });
    EXPECT_FALSE(run.crashed);
    ASSERT_TRUE(run.completed()) << qPrintable(run.log.join(QLatin1Char('\n')));
    for (const char* code : {"001_001_00003", "001_001_00004", "001_001_00005", "001_001_00006"})
        EXPECT_FALSE(showed(run, QString::fromUtf8(code))) << code;
}

// A server with another key and a server that cannot be reached end the start-up with different
// messages, each with a line on standard error and an exit code of its own.
TEST_F(ServerChannelTest, AServerWithAnotherKeyIsToldApartFromOneThatCannotBeReached) {
    TlsTestServer other(ORVANTA_OTHER_CERTIFICATE, ORVANTA_OTHER_PRIVATE_KEY);
    const ShellRun refused = run_against(other, [](QSslSocket*) {});
    const QString server = QStringLiteral("127.0.0.1:%1").arg(other.port());
    // The Shell has to give up on the key before it sends anything, so the login token does not
    // reach this server.
    EXPECT_TRUE(other.received().isEmpty());
    EXPECT_FALSE(refused.completed());
    EXPECT_EQ(refused.exit_code, 11);
    EXPECT_FALSE(showed(refused, QStringLiteral("001_001_00012")));
    const QString mismatch = QStringLiteral("消息服务器 ") + server + QStringLiteral(" 出示的密钥与本机信任的密钥不符");
    EXPECT_TRUE(refused.logged(QStringLiteral("platform_message_box(错误：, ") + mismatch))
        << qPrintable(refused.log.join(QLatin1Char('\n')));
    const QStringList refused_lines = refused.output_lines(QStringLiteral("orvanta: "));
    // Exactly one line is expected, and the assertion also guards the index below.
    ASSERT_EQ(refused_lines.size(), 1) << qPrintable(refused.output);
    EXPECT_TRUE(refused_lines[0].startsWith(QStringLiteral("orvanta: ") + mismatch));

    // A port nobody listens on any more.
    QTcpServer closed;
    // Without a port argument the system picks a free one. It has to be read before close(), since
    // a server that is not listening reports port 0.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    shell.write(QStringLiteral("sys_qe.ini"),
                QStringLiteral("[odbc]\r\nserver=127.0.0.1\r\nserverport=%1\r\n").arg(port).toUtf8());
    const ShellRun unreachable = shell.run();
    EXPECT_FALSE(unreachable.completed());
    EXPECT_EQ(unreachable.exit_code, 10);
    // The two failures take different routes: this one uses the plug-in's message box with a code,
    // the wrong key the platform's own box with a text. Each run is checked for the absence of the
    // other route.
    EXPECT_TRUE(showed(unreachable, QStringLiteral("001_001_00012")));
    EXPECT_FALSE(unreachable.logged(QStringLiteral("platform_message_box(")));
    const QStringList unreachable_lines = unreachable.output_lines(QStringLiteral("orvanta: "));
    ASSERT_EQ(unreachable_lines.size(), 1) << qPrintable(unreachable.output);
    EXPECT_TRUE(unreachable_lines[0].startsWith(QStringLiteral("orvanta: 无法连接消息服务器 127.0.0.1:%1（").arg(port)))
        << qPrintable(unreachable_lines[0]);
}

// A server that takes the announcement and never answers does not keep the employee waiting for ever.
TEST_F(ServerChannelTest, AServerThatDoesNotAnswerEndsTheStartUpWhenItsTimeIsUp) {
    TlsTestServer server(ORVANTA_SERVER_CERTIFICATE, ORVANTA_SERVER_PRIVATE_KEY);
    // answer_seconds=1 keeps the wait short and is the number the expected text names.
    const ShellRun run = run_against(
        server, [](QSslSocket*) {}, QStringLiteral("answer_seconds=1\r\n"));
    // The whole announcement arrived, so the missing answer is what ends this run, not the
    // connection or the key.
    EXPECT_EQ(server.received(), expected_announcement);
    EXPECT_FALSE(run.completed());
    EXPECT_EQ(run.exit_code, 16);
    const QString text = QStringLiteral("消息服务器在 1 秒内没有答复登录，程序将退出。");
    EXPECT_TRUE(run.logged(QStringLiteral("platform_message_box(错误：, ") + text))
        << qPrintable(run.log.join(QLatin1Char('\n')));
    const QStringList lines = run.output_lines(QStringLiteral("orvanta: "));
    ASSERT_EQ(lines.size(), 1) << qPrintable(run.output);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("orvanta: ") + text));
}

TEST_F(ServerChannelTest, WithoutTheServerSettingNothingIsSent) {
    // Overrides what SetUp() stored. The server listens with the right key, so the setting alone
    // keeps the Shell from connecting.
    database.execute(QStringLiteral("update xtsz set `使用服务器`='0'"));
    TlsTestServer server(ORVANTA_SERVER_CERTIFICATE, ORVANTA_SERVER_PRIVATE_KEY);
    const ShellRun run = run_against(server, [](QSslSocket*) {});
    ASSERT_TRUE(run.completed());
    EXPECT_EQ(server.handshakes(), 0);
    EXPECT_TRUE(server.received().isEmpty());
}

}  // namespace
