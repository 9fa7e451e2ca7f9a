/*
 * Chooses between the built-in server key and one read from the site's settings directory.
 * pinned_server_key gets the path from site_server_key_file and leaves an existing file to
 * read_site_server_key. That function checks owner, permissions and content in this order and
 * stops at the first failure.
 */
#include "server/pinned_server_key.h"

#include <QFile>
#include <QFileInfo>

namespace shell {
namespace {

const QString key_file_name = QStringLiteral("server.pub");
// A PEM public key is well under 1 KiB; more is not a key file.
constexpr qint64 largest_key_file = 64 * 1024;

}  // namespace

QString site_server_key_file(const platform::FileLocations& places) {
    return places.program_directory_writable ? QString() : places.site_settings_directory + key_file_name;
}

std::optional<platform::RsaPublicKey> read_site_server_key(const QString& path, QString& problem) {
    const QFileInfo info(path);
    // Qt reports an owner it cannot determine as -2, so that case fails here too.
    if (info.ownerId() != 0) {
        problem = QStringLiteral("%1 不属于 root").arg(path);
        return std::nullopt;
    }
    if (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther)) {
        problem = QStringLiteral("root 以外的用户可以修改 %1").arg(path);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("无法读取 %1（%2）").arg(path, file.errorString());
        return std::nullopt;
    }
    // At most 64 KiB are read, which bounds the memory used whatever the file's size.
    std::optional<platform::RsaPublicKey> key = platform::rsa_public_key_from_pem(file.read(largest_key_file));
    if (!key) problem = QStringLiteral("%1 中没有 2048 位或更长的 RSA 公钥（PEM）").arg(path);
    return key;
}

std::optional<platform::RsaPublicKey> pinned_server_key(const platform::FileLocations& places,
                                                        const platform::RsaPublicKey& built_in, QString& problem) {
    const QString path = site_server_key_file(places);
    // problem stays untouched when the built-in key is returned, so success is told by the
    // returned optional and not by the text.
    if (path.isEmpty() || !QFileInfo::exists(path)) return built_in;
    return read_site_server_key(path, problem);
}

}  // namespace shell
