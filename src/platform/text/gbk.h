#pragma once
// GBK (code page 936) at the boundaries: plug-in ABI, ini files, server packets, the database.
#include <QByteArray>
#include <QString>

namespace platform {

// Characters GBK cannot encode become "?".
QByteArray to_gbk(const QString& text);
// Invalid byte sequences decode to U+FFFD, never fail.
QString from_gbk(const QByteArray& bytes);
// A null pointer decodes to the empty text.
QString from_gbk(const char* zero_terminated);
// Length of the text in GBK bytes.
int gbk_length(const QString& text);

}  // namespace platform
