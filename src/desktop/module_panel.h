#pragma once
// One desktop panel: a framed box with a three-part title bar and a list of a module's latest items
// (or the employee's shortcuts, number "-1"). The units belong to the window; a panel object only
// refers to them, so copies of an object refer to the same units and destroying one leaves them.
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>

#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/shape_box.h"

namespace shell {

class ModulePanel {
public:
    ModulePanel() = default;
    ~ModulePanel() = default;
    ModulePanel(const ModulePanel&) = default;
    ModulePanel& operator=(const ModulePanel&) = default;

    void set_title(const QString& title) { title_ = title; }
    void set_module_file(const QString& file) { module_file_ = file; }
    void set_exec_function(const QString& function) { exec_function_ = function; }
    void set_refresh_function(const QString& function) { refresh_function_ = function; }
    void set_number(const QString& number) { number_ = number; }
    // Also moves the box into the display canvas 画板_外形框_显示画板.
    void set_shape_box(platform::ShapeBox* box);
    // Also moves each label into the shape box.
    void set_title_labels(platform::PictureLabel* left, platform::PictureLabel* middle, platform::PictureLabel* right);
    // Also moves the list into the shape box.
    void set_list_view(platform::ListView* list);
    void set_visible(int32_t visible) { visible_ = visible; }

    platform::ShapeBox* shape_box() const { return shape_box_; }
    int32_t shape_box_window_handle() const;
    platform::ListView* list_view() const { return list_view_; }
    QString exec_function() const { return exec_function_; }
    QString module_file() const { return module_file_; }
    QString title() const { return title_; }
    int32_t visible() const { return visible_; }
    // The skin's border colour, title pictures and background on the panel's units.
    void apply_skin();
    // The interior arrangement of the panel's frame, title labels and list, with its title.
    void lay_out();
    QString number() const { return number_; }
    // Asks the module to fill the list with its latest items.
    void refresh();

    platform::PictureLabel* title_label(int index) const { return title_labels_.at(index); }
    QString refresh_function() const { return refresh_function_; }

private:
    QPointer<platform::ShapeBox> shape_box_;
    std::array<QPointer<platform::PictureLabel>, 3> title_labels_;
    QPointer<platform::ListView> list_view_;
    QString title_;
    QString module_file_;
    QString exec_function_;
    QString refresh_function_;
    QString number_;
    int32_t visible_ = 0;
};

}  // namespace shell
