/*
 * Fetches colours and picture files by getter name from the skin plug-in and hands them to the
 * main window's units. apply_skin gathers units into groups, and set_on calls one setter on each
 * unit of a group that exists. Later calls overwrite earlier ones, so the order of steps in
 * apply_skin decides the final look of a unit that sits in more than one group.
 * compose_tree_image_list and draw_view_button instead paint on a canvas the caller passes in, and
 * both rely on white as the transparent colour.
 */
#include "skin/skin_application.h"

#include <QPalette>

#include <initializer_list>

#include "platform/files/files.h"
#include "platform/units/canvas.h"
#include "platform/units/colour.h"
#include "platform/units/image_button.h"
#include "platform/units/image_list.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/shape_box.h"
#include "platform/units/splitter.h"
#include "platform/units/status_bar.h"
#include "platform/units/tree_view.h"
#include "plugins/startup_plugins.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"

namespace shell {
namespace {

const QColor white(255, 255, 255);

void trace_skin() { plugins::trace(QStringLiteral("001_001_2001_003")); }

// The bytes of the file a picture or image-list getter names; empty for an empty path or an unreadable
// file, which shows no picture.
QByteArray file_of(const char* getter) {
    const QString path = plugins::skin_file_path(getter);
    return path.isEmpty() ? QByteArray() : platform::read_file(path);
}

QColor colour_of(const char* getter) { return platform::colour_from_value(plugins::skin_colour(getter)); }

// A Units value only views an array of pointers. A named one keeps that array alive for its own
// scope, so it must not be returned from a function or stored for later.
template <typename Kind>
using Units = std::initializer_list<Kind*>;

// Gives value to each of the main window's units that are there (none while no window is bound).
template <typename Kind, typename Value>
void set_on(Units<Kind> targets, void (Kind::*setter)(const Value&), const Value& value) {
    // Value is deduced both from the setter and from the argument, so the two types must match
    // exactly; a QString for a QByteArray setter does not compile.
    for (Kind* target : targets)
        if (target != nullptr) (target->*setter)(value);
}

void set_window_background(const QColor& colour) {
    platform::Window* window = main_window();
    if (window == nullptr) return;
    // The palette is copied, changed in the Window role alone and set back, so the window's other
    // colours stay as they are.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

// The background colour on the window and most of its units.
void apply_background_colour(const QColor& colour) {
    set_window_background(colour);
    set_on<platform::ShapeBox>({units().菜单外形框, units().外形框_日期}, &platform::ShapeBox::set_background_colour,
                               colour);
    set_on<platform::Canvas>({units().画板_菜单画板}, &platform::Canvas::set_background_colour, colour);
    // The menu's shape box already got this colour as its background; the fill inside the shape is
    // a separate property and needs its own call.
    set_on<platform::ShapeBox>({units().菜单外形框}, &platform::ShapeBox::set_fill_colour, colour);
    set_on<platform::StatusBar>({units().状态条1}, &platform::StatusBar::set_background_colour, colour);
    set_on<platform::TreeView>({units().树型框_主菜单}, &platform::TreeView::set_background_colour, colour);
    set_on<platform::Splitter>({units().分隔条1}, &platform::Splitter::set_background_colour, colour);
    const Units<platform::ListView> lists = {units().超级列表框_日程, units().超级列表框1};
    set_on<platform::ListView>(lists, &platform::ListView::set_list_background, colour);
    set_on<platform::ListView>(lists, &platform::ListView::set_text_background, colour);
    // 画板_底画板 gets the colour here only for a moment: apply_skin gives it the component colour
    // afterwards.
    set_on<platform::Canvas>(
        {units().画板_底画板, units().画板_外形框_底画板, units().画板_外形框_显示画板, units().画板_状态条},
        &platform::Canvas::set_background_colour, colour);
}

}  // namespace

// Each getter's file or colour is fetched before set_on looks at its targets, so the plug-in is
// asked even when no unit is there to receive the result.
void apply_skin() {
    using platform::Canvas;
    using platform::ImageButton;
    using platform::PictureLabel;
    trace_skin();
    set_on<PictureLabel>({units().标签_顶边}, &PictureLabel::set_picture, file_of("外部接口_界面色_取主窗口图片"));

    const Units<ImageButton> command_buttons = {
        units().超级按钮_退出,   units().超级按钮_注销,     units().超级按钮_关于, units().超级按钮_刷新,
        units().超级按钮_主菜单, units().超级按钮_在线列表, units().超级按钮_筛选, units().超级按钮_界面设置};
    trace_skin();
    set_on<ImageButton>(command_buttons, &ImageButton::set_normal_picture,
                        file_of("外部接口_界面色_取主程序正常按钮图片"));
    trace_skin();
    set_on<ImageButton>(command_buttons, &ImageButton::set_hover_picture,
                        file_of("外部接口_界面色_取主程序点燃按钮图片"));

    // 超级按钮_在线列表 is also among the command buttons. The small pictures must be set after the large
    // ones, or this button would end up with the large ones.
    const Units<ImageButton> narrow_buttons = {units().超级按钮_在线列表, units().超级按钮_时长};
    trace_skin();
    set_on<ImageButton>(narrow_buttons, &ImageButton::set_normal_picture,
                        file_of("外部接口_界面色_取主程序正常小按钮图片"));
    trace_skin();
    set_on<ImageButton>(narrow_buttons, &ImageButton::set_hover_picture,
                        file_of("外部接口_界面色_取主程序点燃小按钮图片"));

    trace_skin();
    set_on<ImageButton>({units().超级按钮2}, &ImageButton::set_normal_picture, file_of("外部接口_界面色_取隐藏图片"));

    trace_skin();
    set_on<PictureLabel>({units().标签_日期_左}, &PictureLabel::set_picture, file_of("外部接口_界面色_取标签左边图片"));
    set_on<PictureLabel>({units().标签_日期_中}, &PictureLabel::set_picture, file_of("外部接口_界面色_取标签中间图片"));
    set_on<PictureLabel>({units().标签_日期_右}, &PictureLabel::set_picture, file_of("外部接口_界面色_取标签右边图片"));
    // The middle label picture serves as the background of both shortcut canvases too; file_of
    // reads it a second time for them.
    set_on<Canvas>({units().画板_快捷方式_大图标, units().画板_快捷方式_小图标}, &Canvas::set_background_picture,
                   file_of("外部接口_界面色_取标签中间图片"));

    // This has to run before the component colour is set below. In the other order 画板_底画板 would
    // lose the component colour to the general background.
    apply_background_colour(colour_of("外部接口_界面色_取背景颜色"));

    trace_skin();
    set_on<platform::ShapeBox>({units().菜单外形框, units().外形框_复制, units().外形框_快捷方式, units().外形框_日期},
                               &platform::ShapeBox::set_line_colour, colour_of("外部接口_界面色_取边框颜色"));

    trace_skin();
    set_on<Canvas>({units().画板_底画板, units().画板_在线列表}, &Canvas::set_background_colour,
                   colour_of("外部接口_界面色_取组件背景色"));

    trace_skin();
    set_on<platform::ListView>({units().超级列表框_快捷方式}, &platform::ListView::set_large_images,
                               platform::ImageList::from_bytes(file_of("外部接口_界面色_取树型框大图片图片组")));
    trace_skin();
}

void compose_tree_image_list(platform::TreeView* target, const QByteArray& image_list, const QColor& colour,
                             platform::Canvas* canvas) {
    plugins::trace(QStringLiteral("001_001_2002_012"));
    if (target == nullptr || canvas == nullptr) return;
    canvas->set_auto_redraw(true);
    canvas->set_background_colour(colour);
    const platform::ImageList pictures = platform::ImageList::from_bytes(image_list);
    // The first picture sets the size for the whole list: the canvas and the composed list both
    // take it. The canvas keeps that size after the call.
    const QSize size = pictures.picture_over(0, white).size();
    canvas->resize(size);

    platform::ImageList composed(size);
    // Pictures are appended in source order, so index 3 in the composed list shows the same
    // picture as index 3 in the bytes.
    for (int i = 0; i < pictures.count(); ++i) {
        // Without clearing, the previous picture would show through wherever the next one is
        // transparent.
        canvas->clear();
        // Transparent parts of the source come out white from picture_over, and drawing with white
        // as the transparent colour then leaves the canvas colour visible there. White pixels that
        // belong to the picture itself are replaced in the same way.
        canvas->draw_picture(QPoint(0, 0), pictures.picture_over(i, white), white);
        composed.append(canvas->snapshot());
    }
    target->set_image_list(composed);
}

void draw_view_button(platform::Canvas* canvas, int image_index, int pressed) {
    if (canvas == nullptr) return;
    // The image list is read from its file again on each call, so a changed skin shows at the next
    // redraw.
    const QImage picture =
        platform::ImageList::picture_from_bytes(file_of("外部接口_界面色_取超级按钮图片组"), image_index);
    canvas->clear();
    // Only 1 means pressed; any other value, such as 2, draws the button as released.
    if (pressed == 1) {
        canvas->set_border(platform::Canvas::Border::thin_sunken);
        canvas->draw_picture(QPoint(1, 1), picture, white);
    } else {
        canvas->set_border(platform::Canvas::Border::none);
        canvas->draw_picture(QPoint(0, 0), picture, white);
    }
}

}  // namespace shell
