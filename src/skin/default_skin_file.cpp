/*
 * Builds the default skin text from the skin key table and writes it only where no file exists.
 */
#include "skin/default_skin_file.h"

#include <QStringList>

#include "platform/files/files.h"
#include "platform/text/gbk.h"
#include "skin/skin_keys.h"

namespace shell {

QByteArray default_skin_file_content() {
    // The null QString becomes the blank line between the two sections.
    QStringList lines{QStringLiteral("[风格]"), QStringLiteral("当前风格=0"), QStringLiteral("0=蓝色风格"), QString(),
                      QStringLiteral("[蓝色风格]")};
    for (const SkinKey& key : skin_keys())
        if (key.has_default) lines << key.name + QLatin1Char('=') + key.default_value;
    QByteArray content;
    for (const QString& line : lines) content += platform::to_gbk(line) + "\r\n";
    return content;
}

bool write_default_skin_file_if_missing(const QString& path) {
    // True also covers an existing file, whose content is not looked at.
    if (platform::file_exists(path)) return true;
    return platform::write_file(path, default_skin_file_content());
}

}  // namespace shell
