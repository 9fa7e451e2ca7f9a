#include "platform/files/ini_file.h"

#include <QByteArrayList>

#include <optional>

#include "platform/files/files.h"
#include "platform/text/gbk.h"

namespace platform {
namespace {

const QByteArray line_end = QByteArrayLiteral("\r\n");

// A line without its LF and CR.
QByteArray line_text(const QByteArray& line) {
    QByteArray text = line;
    if (text.endsWith('\n')) text.chop(1);
    if (text.endsWith('\r')) text.chop(1);
    return text;
}

// The file split after every LF; each line keeps its own line end (the last may have none).
QByteArrayList split_lines(const QByteArray& content) {
    QByteArrayList lines;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype newline = content.indexOf('\n', start);
        const qsizetype end = newline < 0 ? content.size() : newline + 1;
        lines.append(content.mid(start, end - start));
        start = end;
    }
    return lines;
}

// The section name of a "[name]" line. The "]" is looked for in the decoded text: the second byte of a
// GBK character may have the value of "]".
std::optional<QString> section_name(const QByteArray& line) {
    const QByteArray bytes = line_text(line).trimmed();
    if (!bytes.startsWith('[')) return std::nullopt;
    const QString text = from_gbk(bytes);
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    if (close < 0) return std::nullopt;
    return text.mid(1, close - 1).trimmed();
}

bool same_name(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Where a section's lines lie: the header's index, and one past its last line before the next section.
struct SectionSpan {
    qsizetype header = -1;
    qsizetype end = 0;
};

SectionSpan find_section(const QByteArrayList& lines, const QString& section) {
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = section_name(lines[i]);
        if (!name) continue;
        if (span.header >= 0) {
            span.end = i;
            return span;
        }
        if (same_name(*name, section)) span.header = i;
    }
    span.end = lines.size();
    return span;
}

// Index of the key's line inside the span, or -1.
qsizetype find_key(const QByteArrayList& lines, const SectionSpan& span, const QString& key) {
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        const QByteArray text = line_text(lines[i]);
        const qsizetype equals = text.indexOf('=');
        if (equals >= 0 && same_name(from_gbk(text.left(equals)).trimmed(), key)) return i;
    }
    return -1;
}

// Index after the last non-blank line of the section (the header's next line when it has none).
qsizetype insertion_point(const QByteArrayList& lines, const SectionSpan& span) {
    qsizetype after = span.header + 1;
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        if (!line_text(lines[i]).trimmed().isEmpty()) after = i + 1;
    }
    return after;
}

// Inserts `text` at `index` as lines of their own, as a later read of the file splits them (a value
// ending with CR LF adds a blank line), first ending the line before it when that one has no line end.
void insert_line(QByteArrayList& lines, qsizetype index, const QByteArray& text) {
    if (index > 0 && !lines[index - 1].endsWith('\n')) lines[index - 1].append(line_end);
    for (const QByteArray& line : split_lines(text)) lines.insert(index++, line);
}

}  // namespace

QString read_ini_value(const QString& path, const QString& section, const QString& key, const QString& default_value) {
    bool read = false;
    const QByteArrayList lines = split_lines(read_file(path, &read));
    if (!read) return default_value;
    const SectionSpan span = find_section(lines, section);
    if (span.header < 0) return default_value;
    const qsizetype index = find_key(lines, span, key);
    if (index < 0) return default_value;
    const QByteArray text = line_text(lines[index]);
    return from_gbk(text.mid(text.indexOf('=') + 1));
}

bool write_ini_value(const QString& path, const QString& section, const QString& key, const QString& value) {
    return write_ini_values(path, {{section, key, value}});
}

bool write_ini_values(const QString& path, const QList<IniEntry>& entries) {
    QByteArrayList lines;
    if (file_exists(path)) {
        bool read = false;
        lines = split_lines(read_file(path, &read));
        if (!read) return false;  // never replace a file whose content could not be read
    }
    for (const IniEntry& entry : entries) {
        const QByteArray line = to_gbk(entry.key) + '=' + to_gbk(entry.value) + line_end;
        const SectionSpan span = find_section(lines, entry.section);
        if (span.header < 0) {
            insert_line(lines, lines.size(), '[' + to_gbk(entry.section) + ']' + line_end);
            insert_line(lines, lines.size(), line);
        } else if (const qsizetype index = find_key(lines, span, entry.key); index >= 0) {
            lines.removeAt(index);
            insert_line(lines, index, line);
        } else {
            insert_line(lines, insertion_point(lines, span), line);
        }
    }
    return write_file(path, lines.join());
}

}  // namespace platform
