#include "platform/text/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// One descriptor per direction and thread, reset before each use.
class Converter {
public:
    Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {}
    ~Converter() {
        if (usable()) iconv_close(descriptor_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool usable() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

    // Converts input; at an unconvertible or truncated sequence, appends `replacement` and skips
    // `skip(position)` input bytes.
    template <typename Skip>
    QByteArray convert(const QByteArray& input, const QByteArray& replacement, Skip skip) {
        QByteArray output;
        if (!usable()) return output;
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        output.resize(input.size() * 2 + 8);
        char* in = const_cast<char*>(input.constData());
        size_t in_left = size_t(input.size());
        char* out = output.data();
        size_t out_left = size_t(output.size());
        while (in_left > 0) {
            if (iconv(descriptor_, &in, &in_left, &out, &out_left) != size_t(-1)) break;
            if (errno == E2BIG || out_left < size_t(replacement.size())) {
                const qsizetype used = out - output.data();
                output.resize(output.size() * 2 + 16);
                out = output.data() + used;
                out_left = size_t(output.size() - used);
                continue;
            }
            // EILSEQ or EINVAL: replace and step over the offending sequence.
            std::memcpy(out, replacement.constData(), size_t(replacement.size()));
            out += replacement.size();
            out_left -= size_t(replacement.size());
            const size_t step = std::min(in_left, skip(reinterpret_cast<const unsigned char*>(in), in_left));
            in += step;
            in_left -= step;
            iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        }
        output.resize(out - output.data());
        return output;
    }

private:
    iconv_t descriptor_;
};

// Length of the UTF-8 sequence starting at `p` (1 for a stray byte).
size_t utf8_sequence_length(const unsigned char* p, size_t left) {
    const unsigned char c = p[0];
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, left);
}

// A GBK lead byte takes its trail byte along when the pair is undecodable; a lone byte is skipped alone.
size_t gbk_sequence_length(const unsigned char* p, size_t left) {
    if (p[0] >= 0x81 && p[0] <= 0xFE && left >= 2 && p[1] >= 0x40 && p[1] != 0x7F && p[1] <= 0xFE) return 2;
    return 1;
}

bool is_ascii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

bool is_ascii(const QByteArray& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

// ASCII is the same in GBK: column names, numbers and dates, most of what passes, skip the converter.
QByteArray to_gbk(const QString& text) {
    if (is_ascii(text)) return text.toLatin1();
    thread_local Converter converter("GBK", "UTF-8");
    QString cleaned = text;
    // iconv maps the euro sign to the single byte 0x80, which is not GBK to the database.
    cleaned.replace(QChar(0x20AC), QLatin1Char('?'));
    return converter.convert(cleaned.toUtf8(), QByteArrayLiteral("?"), utf8_sequence_length);
}

QString from_gbk(const QByteArray& bytes) {
    if (is_ascii(bytes)) return QString::fromLatin1(bytes);
    thread_local Converter converter("UTF-8", "GBK");
    return QString::fromUtf8(converter.convert(bytes, QByteArrayLiteral("\xEF\xBF\xBD"), gbk_sequence_length));
}

QString from_gbk(const char* zero_terminated) {
    if (zero_terminated == nullptr) return QString();
    return from_gbk(QByteArray(zero_terminated));
}

int gbk_length(const QString& text) { return int(to_gbk(text).size()); }

}  // namespace platform
