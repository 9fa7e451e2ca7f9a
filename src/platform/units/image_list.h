#pragma once
// A list of equally sized pictures addressed by a 0-based index.
//
// Byte format (image-list files and picture-list bytes): the four bytes "OEIL", then four
// little-endian uint32 numbers: format version (1), picture width, picture height and picture count;
// then, when the count is not 0, one PNG image of (width × count) × height pixels holding the
// pictures side by side, picture 0 leftmost. Bytes that do not follow this format (wrong magic or
// version, short header, a PNG that does not decode or has another size) read as an empty list.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>

namespace platform {

class ImageList {
public:
    ImageList() = default;
    explicit ImageList(QSize picture_size);

    static ImageList from_bytes(const QByteArray& bytes);
    // from_bytes(bytes).picture(index) without a copy of every other picture; the strip last decoded
    // is kept, so further pictures of the same bytes cost no decoding.
    static QImage picture_from_bytes(const QByteArray& bytes, int index);
    // Empty bytes when the pictures cannot be encoded.
    QByteArray to_bytes() const;

    QSize picture_size() const { return picture_size_; }
    int count() const { return int(pictures_.size()); }
    bool is_empty() const { return pictures_.isEmpty(); }

    // Appends a picture, scaled to the picture size when its size differs.
    void append(const QImage& picture);
    // The picture at index; beyond the end (or before the start) an empty picture of width 0.
    QImage picture(int index) const;
    // The same picture with its transparent parts filled with fill.
    QImage picture_over(int index, const QColor& fill) const;

private:
    static ImageList decode(const QByteArray& bytes);

    QSize picture_size_;
    QList<QImage> pictures_;
};

}  // namespace platform
