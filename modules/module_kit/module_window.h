#pragma once
// How a module's windows are dressed: as large as they want but never larger than the screen's free
// area nor smaller than their layout needs, framed like the Shell's dialogs (owned by the window they
// are about, modal, centred) and in the skin's colours.
#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

namespace module_kit {

// Room a window manager's frame takes around a window: borders and the title bar.
inline constexpr QSize frame_allowance{16, 48};

// The size a window that would like `wanted` takes on a screen whose free area is `available`: within
// the area, frame included, but never below `least` (its layout's needs: a window that cannot fit
// sticks out rather than cutting its contents). An empty available (no screen known) leaves wanted.
QSize fitted_size(const QSize& wanted, const QSize& least, const QRect& available);

// Sizes the dialog to wanted (fitted to its owner's screen), frames it and colours it; call once its
// contents and title are set. owner: the window it is about; nullptr for the window in front
// (platform::dialog_owner).
void dress_dialog(QDialog& dialog, const QSize& wanted, QWidget* owner = nullptr);

}  // namespace module_kit
