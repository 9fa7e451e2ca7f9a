/*
 * Puts the skin's title pictures and background colour on whichever of the panel's units are set;
 * the border colour is set in create_module_panel.
 */
#include "desktop/module_panel.h"

#include "platform/files/files.h"
#include "platform/units/colour.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/shape_box.h"
#include "plugins/startup_plugins.h"

namespace shell {

void ModulePanel::apply_skin() {
    const std::array<const char*, 3> pictures{"外部接口_界面色_取标签左边图片", "外部接口_界面色_取标签中间图片",
                                              "外部接口_界面色_取标签右边图片"};
    // The picture order matches title_labels_, which set_title_labels fills left, middle, right. A
    // label that was not set or has been destroyed reads as null and is skipped.
    for (std::size_t part = 0; part < pictures.size(); ++part)
        if (title_labels_[part] != nullptr)
            title_labels_[part]->set_picture(platform::read_file(plugins::skin_file_path(pictures[part])));
    const QColor background = platform::colour_from_value(plugins::skin_colour("外部接口_界面色_取背景颜色"));
    if (shape_box_ != nullptr) shape_box_->set_background_colour(background);
    if (list_view_ != nullptr) {
        list_view_->set_list_background(background);
        list_view_->set_text_background(background);
    }
}

}  // namespace shell
