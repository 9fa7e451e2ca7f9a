#pragma once
#include <QByteArray>
#include <QColor>

namespace platform {
class Canvas;
class TreeView;
}  // namespace platform

namespace shell {

// Puts the skin plug-in's colours and pictures on the units of the main window.
void apply_skin();

// Redraws every picture of the image-list bytes over the colour (white counts as transparent), using
// the canvas as the drawing surface, and makes the result the target's image list.
void compose_tree_image_list(platform::TreeView* target, const QByteArray& image_list, const QColor& colour,
                             platform::Canvas* canvas);

// The shortcut panel's view buttons' pictures in the 超级按钮 image list: large icons and small icons.
inline constexpr int large_icons_view_picture = 287;
inline constexpr int small_icons_view_picture = 290;

// Draws picture image_index of the 超级按钮 image list on a canvas: pressed (1) one pixel right and down
// in a thin sunken border, otherwise (0) at the corner without a border. White counts as transparent.
void draw_view_button(platform::Canvas* canvas, int image_index, int pressed);

}  // namespace shell
