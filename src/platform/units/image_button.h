#pragma once
// Image button: shows its normal picture, its mouse-over picture while the pointer is over it, and
// its third picture while it is held down or disabled; a missing picture falls back to the normal
// one. Pictures are stretched to the button; the caption is centred over them.
#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "platform/units/unit.h"

namespace platform {

class ImageButton : public QWidget, public Unit {
    Q_OBJECT
public:
    ImageButton(const QString& name, QWidget* parent);

    // Picture-file bytes (.gif, .jpg, .png); empty or unreadable bytes: no picture.
    void set_normal_picture(const QByteArray& bytes);
    void set_hover_picture(const QByteArray& bytes);
    void set_third_picture(const QByteArray& bytes);
    void set_caption(const QString& caption);
    QString caption() const { return caption_; }
    void set_text_colour(const QColor& colour);

    QWidget* make_copy(QWidget* parent) const override;

signals:
    // The left button was pressed and released over the button.
    void clicked(platform::ImageButton* source);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QPixmap& shown_picture() const;

    QPixmap normal_;
    QPixmap hover_;
    QPixmap third_;
    QString caption_;
    QColor text_colour_{Qt::black};
    bool pointer_over_ = false;
    bool held_ = false;
};

}  // namespace platform
