#pragma once
// The skin file css.ini as the Shell writes it when none exists.
#include <QByteArray>
#include <QString>

namespace shell {

// The default content: the style list naming style 0 "蓝色风格" and that style's section with the
// default value of every key that has one; GBK, every line ended by CR LF.
QByteArray default_skin_file_content();

// Writes the default content to path unless a file exists there (an existing file, even an empty one,
// is left alone). False when the file was missing and could not be written.
bool write_default_skin_file_if_missing(const QString& path);

}  // namespace shell
