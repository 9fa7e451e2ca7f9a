#pragma once
#include <QByteArray>
#include <QColor>

namespace platform {
class Canvas;
}

namespace shell {

// Applies the skin's colours and pictures to the main window.
void apply_skin();
// Prepares the menu tree's pictures from image-list bytes, with the background colour of the icons.
void prepare_menu_tree_pictures(const QByteArray& image_list, const QColor& background);
// Draws one picture of the 超级按钮 image list on a canvas, pressed (1) or normal (0).
void draw_view_button(platform::Canvas* canvas, int image_index, int pressed);

}  // namespace shell
