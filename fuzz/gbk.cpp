// GBK decoding of outside bytes and the round trips through the encoder.
#include <QList>

#include <cstring>

#include "fuzz_input.h"
#include "platform/text/gbk.h"

namespace {

const QChar replacement(0xFFFD);
const QChar euro(0x20AC);

// What the encoder writes for a text: every character it cannot encode becomes "?".
QString encodable(const QString& text) {
    QString result = text;
    result.replace(replacement, QLatin1Char('?')).replace(euro, QLatin1Char('?'));
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // Bytes from outside: decoding never fails, re-encoding and decoding is stable, and bytes that
    // decoded cleanly encode back to themselves.
    const QString decoded = platform::from_gbk(bytes);
    const QByteArray encoded = platform::to_gbk(decoded);
    FUZZ_REQUIRE(platform::from_gbk(encoded) == encodable(decoded));
    FUZZ_REQUIRE(platform::gbk_length(decoded) == encoded.size());
    if (!decoded.contains(replacement) && !decoded.contains(euro)) FUZZ_REQUIRE(encoded == bytes);

    // The same bytes as UTF-16 text (lone surrogates included): each code point comes back as itself or
    // as "?".
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size_t(text.size()) * sizeof(QChar));
    const QList<uint> points = text.toUcs4();
    const QList<uint> back = platform::from_gbk(platform::to_gbk(text)).toUcs4();
    FUZZ_REQUIRE(back.size() == points.size());
    for (qsizetype i = 0; i < points.size(); ++i) FUZZ_REQUIRE(back.at(i) == points.at(i) || back.at(i) == u'?');
    return 0;
}
