// The frame reader of the encrypted channel, fed the same byte stream in fuzzed chunk splits: it must cut
// out the same packets as a reading of the whole stream, and stop at the same oversized frame.
#include <QList>
#include <QtEndian>

#include "fuzz_input.h"
#include "platform/net/frame_reader.h"

namespace {

struct Reading {
    QList<QByteArray> packets;
    bool oversized = false;
};

// The framing read straight off the complete stream.
Reading read_whole(const QByteArray& stream) {
    Reading reading;
    qsizetype at = 0;
    while (stream.size() - at >= 4) {
        const int64_t length = qFromBigEndian<quint32>(stream.constData() + at);
        if (length > platform::max_frame_size) {
            reading.oversized = true;
            break;
        }
        if (stream.size() - at - 4 < length) break;
        reading.packets << stream.mid(at + 4, length);
        at += 4 + length;
    }
    return reading;
}

// Takes every packet the reader has; false once it reports an oversized frame.
bool drain(platform::FrameReader& reader, Reading& reading) {
    for (;;) {
        QByteArray packet;
        switch (reader.take(packet)) {
        case platform::FrameReader::Result::packet:
            FUZZ_REQUIRE(packet.size() <= platform::max_frame_size);
            reading.packets << packet;
            break;
        case platform::FrameReader::Result::incomplete:
            return true;
        case platform::FrameReader::Result::oversized:
            reading.oversized = true;
            return false;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Layout: a count of chunk sizes, the sizes (one byte each), then the stream.
    fuzz::Input input(data, size);
    QList<int> chunk_sizes;
    for (int count = input.byte(); count > 0; --count) chunk_sizes << input.byte();
    const QByteArray stream = input.rest();

    platform::FrameReader reader;
    Reading split;
    qsizetype at = 0;
    bool following = true;
    for (int chunk = 0; following && at < stream.size(); ++chunk) {
        // Past the given sizes the rest arrives at once; a size of 0 is an empty read.
        const qsizetype length = chunk < chunk_sizes.size() ? chunk_sizes.at(chunk) : stream.size() - at;
        reader.append(stream.mid(at, length));
        at += std::min(length, stream.size() - at);
        following = drain(reader, split);
    }
    if (following) following = drain(reader, split);

    const Reading whole = read_whole(stream);
    FUZZ_REQUIRE(split.packets == whole.packets);
    FUZZ_REQUIRE(split.oversized == whole.oversized);

    // Framing the packets again gives back the start of the stream.
    QByteArray framed;
    for (const QByteArray& packet : whole.packets) framed += platform::frame_packet(packet);
    FUZZ_REQUIRE(stream.startsWith(framed));
    return 0;
}
