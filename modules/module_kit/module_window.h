#pragma once
// How a module's windows are dressed: as large as they want but never larger than the screen's free
// area, framed like the Shell's dialogs (owned by the window in front, modal, centred) and in the
// skin's colours.
#include <QRect>
#include <QSize>

class QDialog;

namespace module_kit {

// wanted, shrunk to fit inside available with room left for a window frame; an empty available
// leaves wanted.
QSize bounded_size(const QSize& wanted, const QRect& available);

// Sizes the dialog to wanted (bounded by its screen), frames it and colours it; call once its
// contents and title are set.
void dress_dialog(QDialog& dialog, const QSize& wanted);

}  // namespace module_kit
