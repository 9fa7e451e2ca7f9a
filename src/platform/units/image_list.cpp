#include "platform/units/image_list.h"

#include <QBuffer>
#include <QPainter>
#include <QtEndian>

#include <limits>

namespace platform {
namespace {

constexpr char magic[4] = {'O', 'E', 'I', 'L'};
constexpr uint32_t format_version = 1;
constexpr int header_size = 4 + 4 * 4;

uint32_t header_number(const QByteArray& bytes, int position) {
    return qFromLittleEndian<uint32_t>(bytes.constData() + 4 + 4 * position);
}

void append_number(QByteArray& bytes, uint32_t number) {
    char little_endian[4];
    qToLittleEndian(number, little_endian);
    bytes.append(little_endian, 4);
}

}  // namespace

ImageList::ImageList(QSize picture_size) : picture_size_(picture_size) {}

ImageList ImageList::from_bytes(const QByteArray& bytes) {
    if (bytes.size() < header_size || !bytes.startsWith(QByteArray(magic, 4))) return {};
    if (header_number(bytes, 0) != format_version) return {};
    const uint32_t width = header_number(bytes, 1);
    const uint32_t height = header_number(bytes, 2);
    const uint32_t count = header_number(bytes, 3);
    constexpr uint64_t largest = std::numeric_limits<int>::max();
    if (width > largest || height > largest || uint64_t(width) * count > largest) return {};

    ImageList list{QSize(int(width), int(height))};
    if (count == 0) return list;
    const QImage strip = QImage::fromData(bytes.mid(header_size), "PNG");
    if (strip.isNull() || strip.size() != QSize(int(width * count), int(height))) return {};
    const QImage pictures = strip.convertToFormat(QImage::Format_ARGB32);
    for (uint32_t i = 0; i < count; ++i)
        list.pictures_.append(pictures.copy(int(i * width), 0, int(width), int(height)));
    return list;
}

QByteArray ImageList::to_bytes() const {
    QByteArray bytes(magic, 4);
    append_number(bytes, format_version);
    append_number(bytes, uint32_t(picture_size_.width()));
    append_number(bytes, uint32_t(picture_size_.height()));
    append_number(bytes, uint32_t(pictures_.size()));
    if (pictures_.isEmpty()) return bytes;

    QImage strip(picture_size_.width() * count(), picture_size_.height(), QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < count(); ++i) painter.drawImage(i * picture_size_.width(), 0, pictures_[i]);
    painter.end();

    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!strip.save(&png, "PNG")) return {};
    return bytes + png.data();
}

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
    painter.drawImage(0, 0, pictures_[index]);
    return filled;
}

}  // namespace platform
