#pragma once
// Bar: a vertical or horizontal scroll bar, or a progress bar, with a minimum, a maximum and a value.
// `changed` is raised whenever the value changes, by the user or by set_value.
#include <QWidget>

#include "platform/units/unit.h"

class QAbstractSlider;
class QProgressBar;

namespace platform {

class Bar : public QWidget, public Unit {
    Q_OBJECT
public:
    enum class Kind { vertical_scroll, horizontal_scroll, progress };

    Bar(const QString& name, Kind kind, QWidget* parent);

    Kind kind() const { return kind_; }
    void set_minimum(int minimum);
    void set_maximum(int maximum);
    int minimum() const;
    int maximum() const;
    // Kept within the minimum and the maximum.
    void set_value(int value);
    int value() const;

    QWidget* make_copy(QWidget* parent) const override;

signals:
    void changed(platform::Bar* source, int value);

private:
    Kind kind_;
    QAbstractSlider* slider_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

}  // namespace platform
