/*
 * A QLabel whose text colour lives in its palette rather than in a field, so the getter, setter
 * and copy all go through that palette.
 */
#include "platform/units/transparent_label.h"

namespace platform {

TransparentLabel::TransparentLabel(const QString& name, QWidget* parent) : QLabel(parent) {
    register_unit(this, name);
    setAutoFillBackground(false);
}

void TransparentLabel::set_text_colour(const QColor& colour) {
    // palette() gives a constant reference, so a changed copy has to be set back.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

QColor TransparentLabel::text_colour() const { return palette().color(QPalette::WindowText); }

QWidget* TransparentLabel::make_copy(QWidget* parent) const {
    auto* copy = new TransparentLabel(objectName(), parent);
    copy->setText(text());
    copy->setAlignment(alignment());
    copy->set_text_colour(text_colour());
    return copy;
}

}  // namespace platform
