// The literal and LIKE pattern helpers that need no connection. An escaped text, encoded in GBK and read
// as the server's lexer reads a quoted literal on a gbk connection (a lead byte and its trail byte are
// one character, a backslash escapes the next byte), ends at its closing quote and gives back the GBK
// bytes of the text, so no backslash ends up as the trail byte of a character and no quote escapes. A
// contains pattern holds the text with % _ \ escaped, and matches exactly the texts that contain it.
#include <QList>
#include <QString>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "fuzz_input.h"
#include "platform/mysql/sql_literal.h"
#include "platform/text/gbk.h"

namespace {

bool gbk_lead(uint8_t byte) { return byte >= 0x81 && byte <= 0xFE; }
bool gbk_trail(uint8_t byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

// What the server reads for "\" and the byte after it; \% and \_ stay as they are, for LIKE.
QByteArray unescaped(char byte) {
    switch (byte) {
    case '0':
        return QByteArray(1, '\0');
    case 'b':
        return QByteArray(1, '\b');
    case 'n':
        return QByteArray(1, '\n');
    case 'r':
        return QByteArray(1, '\r');
    case 't':
        return QByteArray(1, '\t');
    case 'Z':
        return QByteArray(1, '\x1A');
    case '%':
    case '_':
        return QByteArray(1, '\\') + byte;
    default:
        return QByteArray(1, byte);
    }
}

// The value of a literal whose body starts at `body` (after its opening quote), read as the server does;
// nothing when the literal does not end exactly at the last byte of `statement`.
std::optional<QByteArray> lexed_literal(const QByteArray& statement, qsizetype body, char quote) {
    QByteArray value;
    for (qsizetype i = body; i < statement.size(); ++i) {
        const uint8_t byte = uint8_t(statement[i]);
        if (gbk_lead(byte) && i + 1 < statement.size() && gbk_trail(uint8_t(statement[i + 1]))) {
            value += statement.mid(i, 2);
            ++i;
        } else if (byte == '\\') {
            if (++i == statement.size()) return std::nullopt;
            value += unescaped(statement[i]);
        } else if (byte == uint8_t(quote)) {
            if (i + 1 < statement.size() && statement[i + 1] == quote) {
                value += quote;
                ++i;
            } else {
                if (i + 1 != statement.size()) return std::nullopt;
                return value;
            }
        } else {
            value += char(byte);
        }
    }
    return std::nullopt;
}

// The escaped text, quoted with either quote after a statement's start, reads back as the text's bytes.
void check_escaped(const QString& value) {
    const QString escaped = platform::mysql::escaped_text(value);
    for (const char quote : {'\'', '"'}) {
        const QByteArray start = QByteArrayLiteral("SELECT ") + quote;
        const QByteArray statement = start + platform::to_gbk(escaped) + quote;
        const std::optional<QByteArray> read = lexed_literal(statement, start.size(), quote);
        FUZZ_REQUIRE(read && *read == platform::to_gbk(value));
    }
    for (const QChar character : escaped)
        FUZZ_REQUIRE(character != QChar(0) && character != u'\n' && character != u'\r' && character != QChar(0x1A));
}

// The text of a contains pattern between its % ends, each escape taken off; nothing when a wildcard or
// a backslash stands unescaped.
std::optional<QString> pattern_text(const QString& pattern) {
    if (pattern.size() < 2 || !pattern.startsWith(u'%') || !pattern.endsWith(u'%')) return std::nullopt;
    QString text;
    for (qsizetype i = 1; i + 1 < pattern.size(); ++i) {
        const QChar character = pattern.at(i);
        if (character == u'\\') {
            if (i + 2 >= pattern.size()) return std::nullopt;
            const QChar escaped = pattern.at(++i);
            if (escaped != u'\\' && escaped != u'%' && escaped != u'_') return std::nullopt;
            text += escaped;
        } else if (character == u'%' || character == u'_') {
            return std::nullopt;
        } else {
            text += character;
        }
    }
    return text;
}

// LIKE with "\" as its escape: whether `pattern` matches the whole `text`. The set of pattern positions
// reached is carried along the text, so the time is the product of both lengths, not exponential.
bool like(const QString& pattern, const QString& text) {
    // Pattern elements: a literal character, any one character (_), or any run (%).
    enum class Kind { literal, one, run };
    struct Element {
        Kind kind;
        QChar character;
    };
    QList<Element> elements;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar character = pattern.at(i);
        if (character == u'\\' && i + 1 < pattern.size())
            elements.append({Kind::literal, pattern.at(++i)});
        else if (character == u'%')
            elements.append({Kind::run, character});
        else if (character == u'_')
            elements.append({Kind::one, character});
        else
            elements.append({Kind::literal, character});
    }
    // reached[e]: the pattern's first e elements match the text read so far.
    std::vector<char> reached(size_t(elements.size()) + 1, 0);
    std::vector<char> next(reached.size());
    reached[0] = 1;
    const auto close_runs = [&] {
        for (qsizetype e = 0; e < elements.size(); ++e)
            if (reached[e] && elements[e].kind == Kind::run) reached[e + 1] = 1;
    };
    close_runs();
    for (const QChar character : text) {
        std::fill(next.begin(), next.end(), 0);
        for (qsizetype e = 0; e < elements.size(); ++e) {
            if (!reached[e]) continue;
            const Element& element = elements[e];
            if (element.kind == Kind::run) next[e] = 1;
            if (element.kind == Kind::one || (element.kind == Kind::literal && element.character == character))
                next[e + 1] = 1;
        }
        reached.swap(next);
        close_runs();
    }
    return reached.back() != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The whole input as GBK text (characters whose trail byte is "\" or a quote) and as UTF-16 text
    // (characters GBK cannot hold, lone surrogates).
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    check_escaped(platform::from_gbk(bytes));
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size_t(utf16.size()) * sizeof(QChar));
    check_escaped(utf16);

    // Layout for the pattern: the text searched for, the text before and after it in the searched text
    // (each a length byte and GBK bytes), and whether the searched text holds it between them.
    fuzz::Input input(data, size);
    const QString text = platform::from_gbk(input.short_bytes());
    const QString before = platform::from_gbk(input.short_bytes());
    const QString after = platform::from_gbk(input.short_bytes());
    const QString searched = before + ((input.byte() & 1) != 0 ? text : QString()) + after;
    const QString pattern = platform::mysql::contains_pattern(text);
    const std::optional<QString> held = pattern_text(pattern);
    FUZZ_REQUIRE(held && *held == text);
    FUZZ_REQUIRE(like(pattern, searched) == searched.contains(text));
    check_escaped(pattern);
    return 0;
}
