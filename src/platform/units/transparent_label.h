#pragma once
// Transparent label: text only; the parent shows through around it.
#include <QColor>
#include <QLabel>

#include "platform/units/unit.h"

namespace platform {

class TransparentLabel : public QLabel, public Unit {
    Q_OBJECT
public:
    TransparentLabel(const QString& name, QWidget* parent);

    void set_text_colour(const QColor& colour);
    QColor text_colour() const;

    QWidget* make_copy(QWidget* parent) const override;
};

}  // namespace platform
