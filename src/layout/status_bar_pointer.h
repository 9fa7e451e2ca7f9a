#pragma once
// The status bar's first part (the online count) acts as a link to the online list.
#include <QPoint>

namespace shell {

// Mouse moved over 状态条1: the hand pointer over part 0, the default pointer elsewhere.
void on_status_bar_pointer_moved(QPoint position);
// Left button released over 状态条1: over part 0 it shows the online list.
void on_status_bar_released(Qt::MouseButton button, QPoint position);

}  // namespace shell
