#pragma once
// Popups that tell the user something (reminders, new messages) shown like notifications: above the
// other windows without taking the keyboard focus, stacked in the bottom-right corner of the screen
// the application window is on, clear of the program's tool windows and command buttons there.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace platform {

// The part of available that popups may use, clear of the rects of keep_clear in its right half:
// above those that begin in its lower half (popups stack on top of them), below the others. When
// nothing would be left, all of available.
QRect popup_area(const QRect& available, const QList<QRect>& keep_clear, int gap);

// Top-left corners (of the frames) of popups of the given frame sizes, first the oldest: stacked
// upwards from the bottom-right corner of area, gap apart; a column that is full goes on at the left
// of the previous one.
QList<QPoint> stacked_positions(const QRect& area, const QList<QSize>& sizes, int gap);

// Screen rects of the program's own that popups must not cover, such as its command buttons; asked
// whenever popups are placed (an empty function: none). The program's tool windows are kept clear too.
void set_popup_keep_clear(std::function<QList<QRect>()> frames);

// Whether any such popup is shown now: dialogs opened meanwhile must stay above them.
bool popups_shown();

// Shows popup as such a notification and restacks the popups shown; the others move down when one is
// closed or hidden. The popup keeps its own size (its layout's when it has none).
void show_popup(QWidget* popup);

}  // namespace platform
