#pragma once
// The image lists (.eil) of a skin folder.
#include "platform/units/image_list.h"
#include "theme.h"

namespace skin_assets {

// 超级按钮: 291 pictures of 80 × 20. Picture 3k, 3k+1, 3k+2 are the normal, mouse-over and pressed
// faces of button k (button 6, pictures 18 to 20, is the plain OK button; the others carry a glyph);
// 285 to 287 and 288 to 290 are the large-icon and small-icon view glyphs (disabled, mouse-over,
// normal) in the top-left 16 × 16 corner.
platform::ImageList button_group(const Theme& theme);
// Menu and shortcut icons: 48 distinct pictures of side × side.
platform::ImageList list_icons(const Theme& theme, int side);
// A handful of glyph pictures of side × side, on a button face when faced, else on nothing.
platform::ImageList glyph_pictures(const Theme& theme, int side, int count, bool faced, bool pressed);
// Calculator keys: the small ones (32 × 24) or the wide ones (68 × 24).
platform::ImageList calculator_keys(const Theme& theme, bool wide);
// Avatars of 48 × 48 for the personal settings: 0 sports star, 1 woman, 2 man.
platform::ImageList avatars(const Theme& theme, int kind);

}  // namespace skin_assets
