#pragma once
// One key of a GBK configuration file ("[section]" lines, "key=value" lines, CR LF line ends).
// Section and key names are compared ignoring letter case. Lines this code does not change are kept
// byte for byte, whatever their encoding.
#include <QList>
#include <QString>

namespace platform {

// The text after the first "=" of the key's line (a trailing CR dropped), or `default_value` when the
// file, the section or the key is missing.
QString read_ini_value(const QString& path, const QString& section, const QString& key,
                       const QString& default_value = QString());

// Sets the key to `value`, written as it is (a value ending with CR LF leaves an empty line after the
// entry). A missing file, section or key is created: a new key goes after the last line of its section,
// a new section ("[name]" CR LF, no blank line before it) at the end of the file.
bool write_ini_value(const QString& path, const QString& section, const QString& key, const QString& value);

struct IniEntry {
    QString section;
    QString key;
    QString value;
};

// Sets each entry in turn as write_ini_value does, with one read and one write of the file: the same
// bytes as writing them one by one, without rewriting the file once per key.
bool write_ini_values(const QString& path, const QList<IniEntry>& entries);

}  // namespace platform
