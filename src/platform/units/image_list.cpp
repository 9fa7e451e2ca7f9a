/*
 * Turns lists of pictures into bytes and back, using one wide PNG strip behind a small header.
 * Both readers pass through read_header, which refuses sizes that int arithmetic could not hold,
 * and then compare the decoded strip with strip_size before cutting pictures out of it. from_bytes
 * caches whole lists, picture_from_bytes just the last strip.
 */
#include "platform/units/image_list.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>

#include <limits>
#include <optional>

namespace platform {
namespace {

constexpr char magic[4] = {'O', 'E', 'I', 'L'};
constexpr quint32 format_version = 1;

// What the header says, and where the strip's PNG begins.
struct Header {
    QSize picture_size;
    quint32 count = 0;
    qsizetype strip_offset = 0;
};

// Reads the 20 header bytes; the PNG behind them is not looked at here.
std::optional<Header> read_header(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    char read_magic[4];
    quint32 version = 0;
    quint32 width = 0;
    quint32 height = 0;
    quint32 count = 0;
    if (in.readRawData(read_magic, 4) != 4 || QByteArray(read_magic, 4) != QByteArray(magic, 4)) return std::nullopt;
    in >> version >> width >> height >> count;
    if (in.status() != QDataStream::Ok || version != format_version) return std::nullopt;
    // Bounds the strip's width as well: width 32 and count 4 give 128. The product is taken in 64
    // bits, where two 32-bit factors cannot overflow.
    constexpr quint64 largest = std::numeric_limits<int>::max();
    if (width > largest || height > largest || quint64(width) * count > largest) return std::nullopt;
    return Header{QSize(int(width), int(height)), count, qsizetype(in.device()->pos())};
}

QSize strip_size(const Header& header) {
    return QSize(int(header.picture_size.width() * header.count), header.picture_size.height());
}

}  // namespace

ImageList::ImageList(QSize picture_size) : picture_size_(picture_size) {}

ImageList ImageList::from_bytes(const QByteArray& bytes) {
    // The skin's lists are read more than once while the program starts: the last few decoded are kept
    // (their pictures are shared, not copied).
    thread_local QList<std::pair<QByteArray, ImageList>> decoded;
    for (const auto& [source, list] : std::as_const(decoded))
        if (source == bytes) return list;
    ImageList list = decode(bytes);
    // Newest first; a fifth entry pushes out the oldest. A hit does not move its entry, so the
    // order is that of decoding. Bytes that fail to decode are kept too, as an empty list.
    decoded.prepend({bytes, list});
    if (decoded.size() > 4) decoded.removeLast();
    return list;
}

ImageList ImageList::decode(const QByteArray& bytes) {
    const std::optional<Header> header = read_header(bytes);
    if (!header) return {};
    ImageList list{header->picture_size};
    // A list without pictures has no PNG, yet keeps its picture size.
    if (header->count == 0) return list;
    const QImage strip = QImage::fromData(bytes.mid(header->strip_offset), "PNG");
    if (strip.isNull() || strip.size() != strip_size(*header)) return {};
    const QImage pictures = strip.convertToFormat(QImage::Format_ARGB32);
    const int width = header->picture_size.width();
    // With width 32, picture 3 starts at x = 96.
    for (quint32 i = 0; i < header->count; ++i)
        list.pictures_.append(pictures.copy(int(i) * width, 0, width, header->picture_size.height()));
    return list;
}

QImage ImageList::picture_from_bytes(const QByteArray& bytes, int index) {
    const std::optional<Header> header = read_header(bytes);
    // A count of 0 ends here for any index, so the code below can expect a PNG.
    if (!header || index < 0 || quint32(index) >= header->count) return {};
    // Callers read pictures of one list in a row (a button's states): the last strip decoded is kept.
    static QByteArray decoded_bytes;
    static QImage decoded_strip;
    if (bytes != decoded_bytes) {
        // Forgetting the key first means that a failed decode cannot leave the old bytes paired
        // with a missing strip.
        decoded_bytes.clear();
        decoded_strip = QImage::fromData(bytes.mid(header->strip_offset), "PNG");
        if (decoded_strip.isNull() || decoded_strip.size() != strip_size(*header)) {
            decoded_strip = QImage();
            return {};
        }
        decoded_strip = decoded_strip.convertToFormat(QImage::Format_ARGB32);
        decoded_bytes = bytes;
    }
    return decoded_strip.copy(QRect(QPoint(index * header->picture_size.width(), 0), header->picture_size));
}

QByteArray ImageList::to_bytes() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(magic, 4);
    out << format_version << quint32(picture_size_.width()) << quint32(picture_size_.height())
        << quint32(pictures_.size());
    // The header alone is the complete form of a list without pictures.
    if (pictures_.isEmpty()) return bytes;

    QImage strip(picture_size_.width() * count(), picture_size_.height(), QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    // Source mode writes each pixel with its alpha instead of blending it with the strip.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < count(); ++i) painter.drawImage(i * picture_size_.width(), 0, pictures_[i]);
    painter.end();

    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!strip.save(&png, "PNG")) return {};
    return bytes + png.data();
}

// The aspect ratio is not kept: a 64 × 32 picture in a 16 × 16 list is squeezed to 16 × 16.
void ImageList::append(const QImage& picture) {
    const QImage picture_argb = picture.convertToFormat(QImage::Format_ARGB32);
    pictures_.append(picture_argb.size() == picture_size_
                         ? picture_argb
                         : picture_argb.scaled(picture_size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage ImageList::picture(int index) const {
    if (index < 0 || index >= count()) return {};
    return pictures_[index];
}

QImage ImageList::picture_over(int index, const QColor& fill) const {
    if (index < 0 || index >= count()) return {};
    QImage filled(picture_size_, QImage::Format_ARGB32);
    filled.fill(fill);
    QPainter painter(&filled);
    // Normal painting blends by alpha: opaque pixels hide fill, half-transparent ones mix with it.
    painter.drawImage(0, 0, pictures_[index]);
    return filled;
}

}  // namespace platform
