// Which server key the Shell pins: the build's, or for an installed Shell the site's key file, and only
// a file root alone may change.
#include "server/pinned_server_key.h"
#include "server/server_channel.h"

#include <gtest/gtest.h>
#include <server_public_key.h>
#include <unistd.h>

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>

namespace {

const platform::RsaPublicKey built_in{server_public_key::exponent_hex, server_public_key::modulus_hex};

QByteArray other_public_key_pem() {
    QFile file(QStringLiteral(ORVANTA_OTHER_CERTIFICATE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QSslCertificate(file.readAll(), QSsl::Pem).publicKey().toPem();
}

platform::FileLocations installed_in(const QString& site_directory) {
    return {QStringLiteral("/usr/lib/orvanta/"), false, QStringLiteral("/home/e/.config/orvanta/"),
            QStringLiteral("/home/e/.local/state/orvanta/"), site_directory + QLatin1Char('/')};
}

TEST(PinnedServerKey, ABuildTreeShellPinsTheBuildsKeyWhateverTheSiteHolds) {
    QTemporaryDir site;
    QFile file(site.filePath(QStringLiteral("server.pub")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(other_public_key_pem());
    file.close();
    platform::FileLocations places = installed_in(site.path());
    places.program_directory_writable = true;
    EXPECT_TRUE(shell::site_server_key_file(places).isEmpty());
    QString problem;
    const std::optional<platform::RsaPublicKey> pinned = shell::pinned_server_key(places, built_in, problem);
    ASSERT_TRUE(pinned.has_value());
    EXPECT_EQ(pinned->modulus_hex, built_in.modulus_hex);
}

TEST(PinnedServerKey, AnInstalledShellPinsTheSitesKeyFileOnlyWhenRootAloneMayChangeIt) {
    if (geteuid() != 0) GTEST_SKIP() << "the site's key file must be root's: run as root";
    const QByteArray other = other_public_key_pem();
    const std::optional<platform::RsaPublicKey> other_key = platform::rsa_public_key_from_pem(other);
    ASSERT_TRUE(other_key.has_value());
    const struct {
        const char* name;
        const char* content;  // nullptr: no file; "other": the other server's public key
        QFile::Permissions permissions;
        uid_t owner;
        const char* pinned;   // "built-in", "other" or "none"
        const char* problem;  // the start of the reason for "none", after the path
    } cases[] = {
        {"no site file", nullptr, {}, 0, "built-in", ""},
        {"the site's key", "other", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther, 0,
         "other", ""},
        {"writable by its group", "other", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup,
         0, "none", "root 以外的用户可以修改 "},
        {"writable by anyone", "other", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther, 0,
         "none", "root 以外的用户可以修改 "},
        {"owned by another user", "other", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther, 65534, "none", ""},
        {"not a key", "modulus=ABCDEF", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther, 0, "none", ""},
    };
    for (const auto& c : cases) {
        QTemporaryDir site;
        const platform::FileLocations places = installed_in(site.path());
        const QString path = shell::site_server_key_file(places);
        EXPECT_EQ(path, site.filePath(QStringLiteral("server.pub"))) << c.name;
        if (c.content != nullptr) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.name;
            file.write(qstrcmp(c.content, "other") == 0 ? other : QByteArray(c.content));
            file.close();
            ASSERT_TRUE(file.setPermissions(c.permissions)) << c.name;
            ASSERT_EQ(chown(QFile::encodeName(path).constData(), c.owner, 0), 0) << c.name;
        }
        QString problem;
        const std::optional<platform::RsaPublicKey> pinned = shell::pinned_server_key(places, built_in, problem);
        if (qstrcmp(c.pinned, "none") == 0) {
            EXPECT_FALSE(pinned.has_value()) << c.name;
            // The reason names the file, for the box that tells the employee why no server is trusted.
            EXPECT_TRUE(problem.contains(path)) << c.name << ": " << qPrintable(problem);
            EXPECT_TRUE(problem.startsWith(QString::fromUtf8(c.problem))) << c.name << ": " << qPrintable(problem);
            continue;
        }
        ASSERT_TRUE(pinned.has_value()) << c.name;
        EXPECT_EQ(pinned->modulus_hex,
                  qstrcmp(c.pinned, "built-in") == 0 ? built_in.modulus_hex : other_key->modulus_hex)
            << c.name;
    }
}

// A key file anyone but root may change stops the channel before it connects anywhere, with its own
// outcome: the start-up tells that apart from a server it cannot reach or one with another key.
TEST(PinnedServerKey, AnUntrustedSiteKeyFileOpensNoChannel) {
    QTemporaryDir site;
    const platform::FileLocations places = installed_in(site.path());
    const QString path = shell::site_server_key_file(places);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(other_public_key_pem());
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    shell::construct_server_channel();
    const shell::ChannelOpening opening = shell::open_server_channel(places);
    shell::destroy_server_channel();
    EXPECT_EQ(opening.outcome, shell::ChannelOpening::Outcome::key_file_untrusted);
    EXPECT_TRUE(opening.detail.contains(path)) << qPrintable(opening.detail);
    EXPECT_TRUE(opening.server.isEmpty());
}

}  // namespace
