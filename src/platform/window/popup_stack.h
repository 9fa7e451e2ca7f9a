#pragma once
// Popups that tell the user something (reminders, new messages) shown like notifications: above the
// other windows without taking the keyboard focus, stacked in the bottom-right corner of the screen
// the application window is on, clear of the program's tool windows there.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// The part of available that popups may use: above any rect of keep_clear that sits in its
// bottom-right quarter, so that popups stack on top of it instead of covering it.
QRect popup_area(const QRect& available, const QList<QRect>& keep_clear, int gap);

// Top-left corners (of the frames) of popups of the given frame sizes, first the oldest: stacked
// upwards from the bottom-right corner of area, gap apart; a column that is full goes on at the left
// of the previous one.
QList<QPoint> stacked_positions(const QRect& area, const QList<QSize>& sizes, int gap);

// Shows popup as such a notification and restacks the popups shown; the others move down when one is
// closed or hidden. The popup keeps its own size (its layout's when it has none).
void show_popup(QWidget* popup);

}  // namespace platform
