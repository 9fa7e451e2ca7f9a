#pragma once
// The framing inside the encrypted channel: every packet travels as a 4-byte big-endian length followed
// by the packet. Shared by the client and the message server.
#include <QByteArray>

#include <cstdint>

namespace platform {

// The largest packet a frame may carry; a longer one ends the connection.
inline constexpr int64_t max_frame_size = 64 * 1024;

// The packet with its length in front. The caller keeps packets within max_frame_size.
QByteArray frame_packet(const QByteArray& packet);

// Cuts the byte stream of one connection into packets, however the wire split or merged the frames.
class FrameReader {
public:
    enum class Result { incomplete, packet, oversized };

    // Adds bytes as they arrived.
    void append(const QByteArray& bytes) { buffer_.append(bytes); }
    // The next complete packet (Result::packet), or incomplete when more bytes are needed. oversized
    // when the next frame announces more than max_frame_size: the stream cannot be followed any more.
    Result take(QByteArray& packet);

private:
    QByteArray buffer_;
};

}  // namespace platform
