#pragma once
// The menu bar 画板_菜单画板: the top-level menu entries side by side, each a picture and its name;
// a click shows that entry's sub-tree in the module tree.
#include <QList>
#include <QVector>

#include <cstdint>

namespace shell {

// Where the entries go on a canvas: g = (canvas height - text height) / 2 is both the names' top and
// the gap unit; each entry is its picture, a gap g and its name, and the next picture starts 2g after
// the name.
struct MenuBarPlacement {
    int gap = 0;
    QVector<int32_t> starts;        // left edge of each entry (its picture)
    QVector<int32_t> widths;        // picture + gap + name
    QVector<int32_t> name_lefts;    // left edge of each name
};
MenuBarPlacement place_menu_bar(int canvas_height, int text_height, const QList<int>& picture_widths,
                                const QList<int>& name_widths);

// The id of the entry whose drawn span holds x strictly inside, or -1.
int32_t menu_bar_entry_at(const QVector<int32_t>& starts, const QVector<int32_t>& widths, const QVector<int32_t>& ids,
                          int x);

// Reads the top-level menu rows into the menu bar arrays; 0 on success, 1 when the query failed.
int load_menu_bar();
// Draws the menu bar on 画板_菜单画板 and records where each entry went.
void draw_menu_bar();
// The id of the entry under x on the last drawing, or -1.
int32_t menu_bar_hit_test(int x);

// Canvas events: the hand pointer over an entry; a released left button chooses it.
void on_menu_bar_pointer_moved(int x, int y);
void on_menu_bar_released(int x, int y);

}  // namespace shell
