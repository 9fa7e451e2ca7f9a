#pragma once
// The colour scheme of one skin folder. The background, border and component colours are the ones the
// folder's theme row gives; the others are derived shades the pictures use.
#include <QColor>
#include <QString>

#include <vector>

namespace skin_assets {

struct Theme {
    QString folder;     // below the program directory, e.g. "style/1"
    QColor background;  // 背景颜色
    QColor border;      // 边框颜色: the main colour of frames and icons
    QColor component;   // 组件背景色
    QColor tab;         // 选择夹_底色
    QColor deep;        // darker shade of the main colour
    QColor accent;      // the warm second colour of icons and highlights
};

// style/1: calm blue; style/2: sea green.
const std::vector<Theme>& themes();

// Pure white is the transparent colour of skin pictures: details that must stay white use this.
inline QColor near_white() { return QColor(252, 252, 252); }

}  // namespace skin_assets
