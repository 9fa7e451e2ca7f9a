#pragma once
// Picture label: a picture scaled to fill the label, with a caption over it. Without a picture it
// shows its background colour (none when invalid: the parent shows through).
#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "platform/units/unit.h"

namespace platform {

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
};

}  // namespace platform
