#pragma once
// The inside of one desktop panel: title labels along the top of the frame, the list under them.
#include <QString>

namespace platform {
class ListView;
class PictureLabel;
class ShapeBox;
}  // namespace platform

namespace shell {

// Places the labels and the list inside the frame and gives the middle label the title.
void lay_out_panel_interior(platform::ShapeBox* frame, platform::PictureLabel* left, platform::PictureLabel* middle,
                            platform::PictureLabel* right, platform::ListView* list, const QString& title);

// The same, with its trace call; used for the shortcuts and the date panel.
void arrange_panel_interior(platform::ShapeBox* frame, platform::PictureLabel* left, platform::PictureLabel* middle,
                            platform::PictureLabel* right, platform::ListView* list, const QString& title);

}  // namespace shell
