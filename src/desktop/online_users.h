#pragma once
// Who is on line (a hand-drawn list with links to send a short message or a mail) and the ranking of
// online time.
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace platform {
class Bar;
class Canvas;
class ListView;
class PictureLabel;
}  // namespace platform

namespace shell {

struct OnlineListState {
    // The employee numbers of the drawn rows, row 1 first (the refresh's and the button's drawing).
    QStringList rows;
    // GBK byte length of the longest name of the last drawing; 0 when the list is empty.
    int32_t name_length = 0;
    // The scroll bars' positions the list was last moved to.
    int32_t hscroll = 0;
    int32_t vscroll = 0;
    // Set while a click on the list is being handled.
    bool click_guard = false;
};

// The online list's state, shared by its drawing, its scroll bars and its clicks.
OnlineListState& online_list_state();

// Draws the online text's employees (numbers separated by "|") that have a staff record; rows receives
// their numbers.
void draw_online_list(int32_t connection, const QString& online_text, platform::Canvas* area, platform::Canvas* list,
                      platform::Bar* horizontal, platform::Bar* vertical, platform::PictureLabel* corner,
                      const QColor& odd_rows, const QColor& even_rows, QStringList& rows);

// The texts of the last drawing as drawn, in list-canvas coordinates measured in its font: for each row
// the boxes of the name, "短消息" and "邮件", row 1 first.
QList<QRect> online_text_boxes();

// The three callers: the refresh's colours, the button (page 2 shown first), the size handler (a
// scratch rows array; drawn from the event loop once a burst of resizes is over, unless another draw
// came first).
void redraw_online_list_for_refresh();
void on_online_button();
void redraw_online_list_after_resize();

// The ranking button: page 3 with the ten longest online times.
void on_ranking_button();
void fill_online_ranking(platform::ListView* list);

// Handlers of the list canvas and its bars.
void on_online_pointer_moved(int x, int y);
void on_online_click(int x, int y);
void on_online_horizontal_bar(int position);
void on_online_vertical_bar(int position);

void connect_online_handlers();

}  // namespace shell
