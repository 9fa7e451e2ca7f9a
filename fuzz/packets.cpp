// Server packets as the receive handler reads them: the message code, the result integer at 17 and the
// address text at 21, plus the integer and text readers at the edges of the packet.
#include <QtEndian>

#include <climits>
#include <cstring>

#include "fuzz_input.h"
#include "platform/text/gbk.h"
#include "server/packets.h"

namespace {

void check_integer(const QByteArray& packet, int offset) {
    const std::optional<int32_t> value = shell::packet_integer(packet, offset);
    const bool inside = offset >= 0 && int64_t(offset) + 4 <= packet.size();
    FUZZ_REQUIRE(value.has_value() == inside);
    if (value) FUZZ_REQUIRE(*value == qFromLittleEndian<qint32>(packet.constData() + offset));
}

void check_text(const QByteArray& packet, int offset) {
    const QString text = shell::packet_text(packet, offset);
    if (offset < 0 || offset >= packet.size()) {
        FUZZ_REQUIRE(text.isEmpty());
        return;
    }
    const QByteArray tail = packet.mid(offset);
    const qsizetype zero = tail.indexOf('\0');
    FUZZ_REQUIRE(text == platform::from_gbk(zero < 0 ? tail : tail.left(zero)));
    FUZZ_REQUIRE(!text.contains(QChar(0)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray packet(reinterpret_cast<const char*>(data), qsizetype(size));

    const std::optional<int32_t> code = shell::packet_code(packet);
    const bool tagged = size >= 13 && std::memcmp(data, "qe_oa_may", 9) == 0;
    FUZZ_REQUIRE(code.has_value() == tagged);
    if (code) FUZZ_REQUIRE(*code == qFromLittleEndian<qint32>(data + 9));

    // The fields the receive handler reads, then the edges.
    for (int offset : {17, 21, 0, -1, int(size) - 4, int(size) - 3, int(size), INT_MAX, INT_MIN})
        check_integer(packet, offset);
    for (int offset : {21, 0, -1, int(size) - 1, int(size), INT_MAX, INT_MIN}) check_text(packet, offset);
    return 0;
}
