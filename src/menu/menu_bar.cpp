#include "menu/menu_bar.h"

#include "app/global_state.h"
#include "app/main_window.h"
#include "db/recordset.h"
#include "db/statements.h"
#include "menu/module_tree.h"
#include "platform/units/canvas.h"
#include "platform/units/tab_control.h"
#include "platform/units/tree_view.h"
#include "plugins/common_interface.h"
#include "plugins/trace.h"

namespace shell {
namespace {

platform::Canvas* menu_bar_canvas() { return unit<platform::Canvas>(QStringLiteral("画板_菜单画板")); }

}  // namespace

MenuBarPlacement place_menu_bar(int canvas_height, int text_height, const QList<int>& picture_widths,
                                const QList<int>& name_widths) {
    MenuBarPlacement placement;
    const int g = (canvas_height - text_height) / 2;  // truncated toward zero, negative on a low canvas
    placement.gap = g;
    int x = g;
    for (qsizetype i = 0; i < picture_widths.size() && i < name_widths.size(); ++i) {
        const int picture_width = picture_widths.at(i);
        placement.starts.append(x);
        x += picture_width + g;
        placement.name_lefts.append(x);
        const int width = picture_width + g + name_widths.at(i);
        placement.widths.append(width);
        x += width - picture_width + g;
    }
    return placement;
}

int32_t menu_bar_entry_at(const QVector<int32_t>& starts, const QVector<int32_t>& widths, const QVector<int32_t>& ids,
                          int x) {
    for (qsizetype i = 0; i < starts.size() && i < widths.size() && i < ids.size(); ++i)
        if (starts.at(i) < x && x < starts.at(i) + widths.at(i)) return ids.at(i);
    return -1;
}

int load_menu_bar() {
    const QString code = QStringLiteral("001_001_2002_006");
    plugins::trace(code);
    const db::Recordset rows(plugins::multi_row(connection_handle, db::statements::sys_menu_top_level()));
    plugins::trace(code);
    if (!rows.valid()) return 1;
    rows.first_row();
    for (int32_t row = 0, count = int32_t(rows.row_count()); row < count; ++row) {
        int32_t id = 0, image = 0;
        QString name;
        const bool read = rows.read(QStringLiteral("id"), id) && rows.read(QStringLiteral("名称"), name) &&
                          rows.read(QStringLiteral("状态图片"), image);
        if (read) {
            menu_bar_names.append(name);
            menu_bar_ids.append(id);
            menu_bar_images.append(image);
        }
        rows.next_row();
    }
    return 0;
}

void draw_menu_bar() {
    plugins::trace(QStringLiteral("001_001_2002_007"));
    platform::Canvas* canvas = menu_bar_canvas();
    if (canvas == nullptr) return;
    canvas->clear();
    menu_bar_starts.clear();
    menu_bar_widths.clear();

    auto* tree = unit<platform::TreeView>(QStringLiteral("树型框_主菜单"));
    QList<QImage> pictures;
    QList<int> picture_widths, name_widths;
    for (qsizetype i = 0; i < menu_bar_ids.size(); ++i) {
        // An index outside the image list gives an empty picture; the name is still drawn.
        const QImage picture = tree == nullptr ? QImage() : tree->image_list().picture(menu_bar_images.at(i));
        pictures.append(picture);
        picture_widths.append(picture.isNull() ? 0 : picture.width());
        name_widths.append(canvas->text_extent(menu_bar_names.at(i)).width());
    }
    const MenuBarPlacement placement =
        place_menu_bar(canvas->height(), canvas->text_extent(QStringLiteral("易")).height(), picture_widths, name_widths);
    const QColor white(255, 255, 255);
    for (qsizetype i = 0; i < placement.starts.size(); ++i) {
        if (!pictures.at(i).isNull())
            canvas->draw_picture(QPoint(placement.starts.at(i), placement.gap - 2), pictures.at(i), white);
        canvas->write_text(QPoint(placement.name_lefts.at(i), placement.gap), menu_bar_names.at(i));
    }
    menu_bar_starts = placement.starts;
    menu_bar_widths = placement.widths;
}

int32_t menu_bar_hit_test(int x) {
    plugins::trace(QStringLiteral("001_001_2002_009"));
    return menu_bar_entry_at(menu_bar_starts, menu_bar_widths, menu_bar_ids, x);
}

void on_menu_bar_pointer_moved(int x, int /*y*/) {
    const QString code = QStringLiteral("001_001_2001_054");
    plugins::trace(code);
    plugins::trace(QStringLiteral("001_001_2002_008"));
    platform::Canvas* canvas = menu_bar_canvas();
    if (canvas == nullptr) return;
    const bool over_entry = menu_bar_entry_at(menu_bar_starts, menu_bar_widths, menu_bar_ids, x) != -1;
    const Qt::CursorShape wanted = over_entry ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (canvas->cursor().shape() != wanted) canvas->setCursor(wanted);
    plugins::trace(code);
}

void on_menu_bar_released(int x, int /*y*/) {
    const QString code = QStringLiteral("001_001_2001_055");
    plugins::trace(code);
    const int32_t id = menu_bar_hit_test(x);
    plugins::trace(code);
    if (id == -1 || id == menu_root_id) return;
    show_sub_tree(id);
    plugins::trace(code);
    if (auto* tabs = unit<platform::TabControl>(QStringLiteral("选择夹1"))) tabs->select_page(0);
}

}  // namespace shell
