#pragma once
// Status bar: parts side by side from the left, each with a text and a width. It keeps itself
// docked to the bottom edge of its parent, across the parent's whole width.
#include <QColor>
#include <QList>
#include <QWidget>

#include "platform/units/unit.h"

namespace platform {

class StatusBar : public QWidget, public Unit {
    Q_OBJECT
public:
    StatusBar(const QString& name, QWidget* parent);

    // Returns the new part's index.
    int add_part(const QString& text, int width);
    int part_count() const { return int(parts_.size()); }
    // False for a bad part.
    bool set_part_text(int part, const QString& text);
    bool set_part_width(int part, int width);
    // "" and 0 for a bad part.
    QString part_text(int part) const;
    int part_width(int part) const;
    void set_background_colour(const QColor& colour);
    QColor background_colour() const { return background_colour_; }

    QWidget* make_copy(QWidget* parent) const override;

signals:
    void mouse_moved(platform::StatusBar* source, QPoint position);
    void mouse_released(platform::StatusBar* source, Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Part {
        QString text;
        int width = 0;
    };

    void dock();

    QList<Part> parts_;
    QColor background_colour_;
    QWidget* docked_parent_ = nullptr;
};

}  // namespace platform
