/*
 * Puts one interface over two unrelated Qt widgets. The constructor creates either the progress
 * bar or the scroll bar, and the pointer that stays null tells the other methods which one to use.
 * Both widgets' valueChanged signals are forwarded as `changed`.
 */
#include "platform/units/bar.h"

#include <QProgressBar>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace platform {

Bar::Bar(const QString& name, Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    register_unit(this, name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (kind == Kind::progress) {
        progress_ = new QProgressBar;
        progress_->setRange(0, 100);
        progress_->setValue(0);
        layout->addWidget(progress_);
        // Connected after the initial range and value are set, so construction raises no
        // `changed`.
        connect(progress_, &QProgressBar::valueChanged, this, [this](int value) { emit changed(this, value); });
    } else {
        slider_ = new QScrollBar(kind == Kind::vertical_scroll ? Qt::Vertical : Qt::Horizontal);
        slider_->setRange(0, 100);
        layout->addWidget(slider_);
        connect(slider_, &QAbstractSlider::valueChanged, this, [this](int value) { emit changed(this, value); });
    }
}

void Bar::set_minimum(int minimum) {
    if (progress_ != nullptr)
        progress_->setMinimum(minimum);
    else
        slider_->setMinimum(minimum);
}

// Qt moves the other limit along when the two would cross: with a range of 0 to 100, a maximum of
// -5 gives -5 to -5.
void Bar::set_maximum(int maximum) {
    if (progress_ != nullptr)
        progress_->setMaximum(maximum);
    else
        slider_->setMaximum(maximum);
}

int Bar::minimum() const { return progress_ != nullptr ? progress_->minimum() : slider_->minimum(); }

int Bar::maximum() const { return progress_ != nullptr ? progress_->maximum() : slider_->maximum(); }

void Bar::set_value(int value) {
    // std::clamp needs an upper bound no lower than the lower one, which the inner max guarantees.
    // With a range of 0 to 100, 130 becomes 100.
    const int kept = std::clamp(value, minimum(), std::max(minimum(), maximum()));
    if (progress_ != nullptr)
        progress_->setValue(kept);
    else
        slider_->setValue(kept);
}

int Bar::value() const { return progress_ != nullptr ? progress_->value() : slider_->value(); }

QWidget* Bar::make_copy(QWidget* parent) const {
    auto* copy = new Bar(objectName(), kind_, parent);
    // The limits go first: set_value clamps to the range in force, so a value of 500 would be cut
    // to the default maximum of 100.
    copy->set_minimum(minimum());
    copy->set_maximum(maximum());
    copy->set_value(value());
    return copy;
}

}  // namespace platform
