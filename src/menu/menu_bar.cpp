/*
 * Keeps the top-level menu entries in parallel session arrays and turns them into a clickable bar.
 * load_menu_bar fills names, ids and picture indexes; draw_menu_bar measures them, lets
 * place_menu_bar decide how many fit and stores their starts and widths; the pointer handlers test
 * x against those stored spans. Entries past the number of starts are the ones the popup offers.
 * After a load the bar has to be drawn before the new entries can be hit.
 */
#include "menu/menu_bar.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

#include "db/statements.h"
#include "menu/module_tree.h"
#include "platform/mysql/row_reader.h"
#include "platform/units/canvas.h"
#include "platform/units/tab_control.h"
#include "platform/units/tree_view.h"
#include "plugins/common_interface.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {
namespace {

const QString overflow_mark = QStringLiteral("»");
const QString overflow_menu_name = QStringLiteral("menu_bar_overflow");
const QColor transparent_white(255, 255, 255);

// Reset at the start of each draw, so a draw that finds no canvas leaves no overflow entry to hit.
MenuBarDrawing last_drawing;

platform::Canvas* menu_bar_canvas() { return units().画板_菜单画板; }

// Picture number index of the tree's image list, or an empty picture.
QImage entry_picture(int32_t index) {
    // The bar has no pictures of its own: it borrows the module tree's list, and without the tree
    // only names are drawn.
    auto* tree = units().树型框_主菜单;
    return tree == nullptr ? QImage() : tree->image_list().picture(index);
}

// The picture with its white pixels left out, as on the bar.
QImage without_white(const QImage& picture) {
    // This format stores one QRgb per pixel, alpha included, which the cast of the scan line
    // relies on; a pixel set to 0 is fully transparent.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off here and in the comparison, so white matches at any opacity, while 254,
    // 255, 255 stays.
    const QRgb white = transparent_white.rgb() & RGB_MASK;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] & RGB_MASK) == white) line[x] = 0;
    }
    return result;
}

// The command buttons shown beside the bar, in the bar's coordinates.
QList<QRect> command_buttons_on(const platform::Canvas& canvas) {
    QList<QRect> buttons;
    QWidget* window = canvas.window();
    const MainWindowUnits& u = units();
    for (QWidget* button : std::initializer_list<QWidget*>{u.超级按钮_刷新, u.超级按钮_界面设置, u.超级按钮_筛选,
                                                           u.超级按钮_关于, u.超级按钮_注销, u.超级按钮_退出}) {
        // isHidden stays false for a button whose window is merely not shown yet, so such a button
        // still takes its room. Buttons of another window are skipped because mapTo needs an
        // ancestor of the button.
        if (button == nullptr || button->isHidden() || button->window() != window) continue;
        // Mapped by way of the window, an ancestor of both, since a button need not lie inside the
        // canvas.
        buttons.append(QRect(canvas.mapFrom(window, button->mapTo(window, QPoint(0, 0))), button->size()));
    }
    return buttons;
}

// Pops up the entries the last drawing left out, under the overflow entry.
void pop_up_left_out_entries(platform::Canvas& canvas) {
    // Found again by its object name and refilled, so repeated clicks do not pile up menus under
    // the canvas.
    auto* menu = canvas.findChild<QMenu*>(overflow_menu_name, Qt::FindDirectChildrenOnly);
    if (menu == nullptr) {
        menu = new QMenu(&canvas);
        menu->setObjectName(overflow_menu_name);
    }
    menu->clear();
    // The drawn entries are the first ones of the list: with 8 ids and 5 starts this adds entries
    // 5, 6 and 7.
    for (qsizetype i = session().menu_bar_starts.size(); i < session().menu_bar_ids.size(); ++i) {
        const QPixmap icon = QPixmap::fromImage(without_white(entry_picture(session().menu_bar_images.at(i))));
        QAction* action = menu->addAction(QIcon(icon), session().menu_bar_names.at(i));
        // The handler keeps the id itself, not the index, so a later change of the arrays cannot
        // redirect the action.
        const int32_t id = session().menu_bar_ids.at(i);
        QObject::connect(action, &QAction::triggered, action, [id] { choose_menu_bar_entry(id); });
    }
    // popup returns at once; the choice arrives later through triggered.
    menu->popup(canvas.mapToGlobal(QPoint(last_drawing.overflow.left(), canvas.height())));
}

}  // namespace

// Appends to the session arrays without clearing them, so they must be emptied before a repeated
// load or the entries appear twice.
int load_menu_bar() {
    const QString code = QStringLiteral("001_001_2002_006");
    plugins::trace(code);
    const platform::mysql::RowReader rows(
        plugins::multi_row(session().connection_handle, db::statements::sys_menu_top_level()));
    plugins::trace(code);
    if (!rows.valid()) return 1;
    rows.first_row();
    for (int32_t row = 0, count = int32_t(rows.row_count()); row < count; ++row) {
        int32_t id = 0, image = 0;
        QString name;
        // A row is appended only when all three columns were read. Skipping it whole keeps the
        // arrays equally long, as the shared index requires.
        const bool read = rows.read(QStringLiteral("id"), id) && rows.read(QStringLiteral("名称"), name) &&
                          rows.read(QStringLiteral("状态图片"), image);
        if (read) {
            session().menu_bar_names.append(name);
            session().menu_bar_ids.append(id);
            session().menu_bar_images.append(image);
        }
        rows.next_row();
    }
    return 0;
}

void draw_menu_bar() {
    plugins::trace(QStringLiteral("001_001_2002_007"));
    last_drawing = MenuBarDrawing();
    platform::Canvas* canvas = menu_bar_canvas();
    if (canvas == nullptr) return;
    canvas->clear();
    session().menu_bar_starts.clear();
    session().menu_bar_widths.clear();

    MenuBarSizes sizes;
    sizes.canvas_height = canvas->height();
    // One sample character gives the text height for the whole bar, so the entries share one gap.
    sizes.text_height = canvas->text_extent(QStringLiteral("易")).height();
    sizes.room_right = menu_bar_room_right(canvas->size(), command_buttons_on(*canvas));
    sizes.overflow_mark_width = canvas->text_extent(overflow_mark).width();
    QList<QImage> pictures;
    for (qsizetype i = 0; i < session().menu_bar_ids.size(); ++i) {
        // An index outside the image list gives an empty picture; the name is still drawn.
        const QImage picture = entry_picture(session().menu_bar_images.at(i));
        // An empty picture keeps its slot, with width 0, so pictures, widths and names stay on the
        // same index.
        pictures.append(picture);
        sizes.picture_widths.append(picture.isNull() ? 0 : picture.width());
        sizes.name_widths.append(canvas->text_extent(session().menu_bar_names.at(i)).width());
    }
    const MenuBarPlacement placement = place_menu_bar(sizes);
    for (qsizetype i = 0; i < placement.starts.size(); ++i) {
        if (!pictures.at(i).isNull())
            canvas->draw_picture(QPoint(placement.starts.at(i), placement.gap - 2), pictures.at(i), transparent_white);
        canvas->write_text(QPoint(placement.name_lefts.at(i), placement.gap), session().menu_bar_names.at(i));
    }
    if (placement.overflow) canvas->write_text(QPoint(placement.overflow_mark_left, placement.gap), overflow_mark);
    session().menu_bar_starts = placement.starts;
    session().menu_bar_widths = placement.widths;
    last_drawing.room_right = sizes.room_right;
    last_drawing.overflow_shown = placement.overflow;
    if (placement.overflow)
        last_drawing.overflow = QRect(placement.overflow_left, 0, placement.overflow_width, canvas->height());
}

int32_t menu_bar_hit_test(int x) {
    plugins::trace(QStringLiteral("001_001_2002_009"));
    return menu_bar_entry_at(session().menu_bar_starts, session().menu_bar_widths, session().menu_bar_ids, x);
}

const MenuBarDrawing& menu_bar_drawing() { return last_drawing; }

bool menu_bar_overflow_at(int x) {
    // Entries read after the last drawing are not on the bar: the overflow offers only what it left out.
    const bool left_out = session().menu_bar_starts.size() < session().menu_bar_ids.size();
    // Both ends are exclusive: a left of 300 and a width of 20 accept x from 301 to 319.
    return last_drawing.overflow_shown && left_out && last_drawing.overflow.left() < x &&
           x < last_drawing.overflow.left() + last_drawing.overflow.width();
}

void on_menu_bar_pointer_moved(int x, int /*y*/) {
    const QString code = QStringLiteral("001_001_2001_054");
    plugins::trace(code);
    plugins::trace(QStringLiteral("001_001_2002_008"));
    platform::Canvas* canvas = menu_bar_canvas();
    if (canvas == nullptr) return;
    const bool over_entry =
        menu_bar_entry_at(session().menu_bar_starts, session().menu_bar_widths, session().menu_bar_ids, x) != -1 ||
        menu_bar_overflow_at(x);
    const Qt::CursorShape wanted = over_entry ? Qt::PointingHandCursor : Qt::ArrowCursor;
    // Checked first because moves come in quick succession and mostly need no new cursor.
    if (canvas->cursor().shape() != wanted) canvas->setCursor(wanted);
    plugins::trace(code);
}

void on_menu_bar_released(int x, int /*y*/) {
    const QString code = QStringLiteral("001_001_2001_055");
    plugins::trace(code);
    const int32_t id = menu_bar_hit_test(x);
    plugins::trace(code);
    // The overflow is tried only when no entry was hit, and its popup then takes the place of
    // choosing.
    if (id == -1 && menu_bar_overflow_at(x)) {
        if (platform::Canvas* canvas = menu_bar_canvas()) pop_up_left_out_entries(*canvas);
        return;
    }
    // The id is still -1 after a click on an empty stretch of the bar; choose_menu_bar_entry
    // ignores that value.
    choose_menu_bar_entry(id);
}

void choose_menu_bar_entry(int32_t id) {
    // Choosing the current root returns before select_page as well, so the selected tab does not
    // change.
    if (id == -1 || id == session().menu_root_id) return;
    show_sub_tree(id);
    plugins::trace(QStringLiteral("001_001_2001_055"));
    if (auto* tabs = units().选择夹1) tabs->select_page(0);
}

}  // namespace shell
