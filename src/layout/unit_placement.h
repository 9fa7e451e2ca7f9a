#pragma once
// Moving the main window's units: null-safe setters that change only the values given.
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace shell {

void move_unit(QWidget* unit, QPoint to);
void place_unit(QWidget* unit, const QRect& rect);
// Makes unit a child of parent (when it is not one yet), keeping its shown or hidden state.
void reparent_unit(QWidget* unit, QWidget* parent);

}  // namespace shell
