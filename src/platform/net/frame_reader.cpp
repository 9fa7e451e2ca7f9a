#include "platform/net/frame_reader.h"

#include <QtEndian>

namespace platform {
namespace {

constexpr int length_size = 4;

}  // namespace

QByteArray frame_packet(const QByteArray& packet) {
    QByteArray frame(length_size, '\0');
    qToBigEndian<quint32>(quint32(packet.size()), frame.data());
    frame.append(packet);
    return frame;
}

FrameReader::Result FrameReader::take(QByteArray& packet) {
    if (buffer_.size() < length_size) return Result::incomplete;
    const int64_t length = qFromBigEndian<quint32>(buffer_.constData());
    if (length > max_frame_size) return Result::oversized;
    if (buffer_.size() < length_size + length) return Result::incomplete;
    packet = buffer_.mid(length_size, length);
    buffer_.remove(0, length_size + length);
    // An idle connection keeps no buffer: the array appended last may carry a large capacity (readAll
    // reserves a whole read chunk), which would otherwise stay with every connection.
    if (buffer_.isEmpty()) buffer_ = QByteArray();
    return Result::packet;
}

}  // namespace platform
