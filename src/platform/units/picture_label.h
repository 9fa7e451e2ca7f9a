#pragma once
// Picture label: a picture scaled to fill the label, with a caption over it. Without a picture it
// shows its background colour (none when invalid: the parent shows through).
#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <vector>

#include "platform/units/unit.h"

namespace platform {

// One piece of a picture drawn into a label: the part of the picture and where it goes.
struct PictureSlice {
    QRect source;
    QRect target;
};

// A picture across a label of `target` size that keeps its two halves at their natural width: a wider
// label stretches the picture's centre column between them, a narrower one cuts the centre away. The
// height is scaled to the label's.
std::vector<PictureSlice> centre_stretch_slices(QSize picture, QSize target);

class PictureLabel : public QWidget, public Unit {
    Q_OBJECT
public:
    PictureLabel(const QString& name, QWidget* parent);

    // Picture-file bytes (.gif, .jpg, .png); empty or unreadable bytes: no picture.
    void set_picture(const QByteArray& bytes);
    bool has_picture() const { return !picture_.isNull(); }
    void set_caption(const QString& caption);
    QString caption() const { return caption_; }
    void set_text_colour(const QColor& colour);
    QColor text_colour() const { return text_colour_; }
    void set_alignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return alignment_; }
    void set_background_colour(const QColor& colour);
    QColor background_colour() const { return background_colour_; }
    // Scaled to fill (the default) or drawn with centre_stretch_slices, for banners whose ends must
    // keep their proportions at any width.
    enum class Fill { scaled, centre_stretch };
    void set_fill(Fill fill);
    Fill fill() const { return fill_; }

    QWidget* make_copy(QWidget* parent) const override;

signals:
    void mouse_pressed(platform::PictureLabel* source, Qt::MouseButton button, QPoint position);
    void mouse_moved(platform::PictureLabel* source, Qt::MouseButtons buttons, QPoint position);
    void mouse_released(platform::PictureLabel* source, Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    QString caption_;
    QColor text_colour_{Qt::black};
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    QColor background_colour_;
    Fill fill_ = Fill::scaled;
};

}  // namespace platform
