/*
 * Draws the list of employees on line, reacts to the pointer, clicks and scroll bars on it, and
 * fills the ranking by online time. A plug-in supplies the accounts as one text separated by "|";
 * draw_online_list looks up each name, works out the shape with the functions of online_geometry,
 * and paints. The longest name's length, the row accounts and the scroll positions sit in
 * online_list_state(), where the handlers pick them up. The pointer handler has to run before a
 * click counts, because the click handler reads the cursor shape it set.
 */
#include "desktop/online_users.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPointer>
#include <QTimer>

#include "db/statements.h"
#include "desktop/modal_bracket.h"
#include "desktop/online_geometry.h"
#include "platform/mysql/row_reader.h"
#include "platform/text/gbk.h"
#include "platform/units/bar.h"
#include "platform/units/canvas.h"
#include "platform/units/colour.h"
#include "platform/units/image_button.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/tab_control.h"
#include "platform/window/window_registry.h"
#include "plugins/common_interface.h"
#include "plugins/plugin_exports.h"
#include "plugins/plugin_text.h"
#include "plugins/startup_plugins.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {

// One state for the whole program, created on the first call. The reference stays valid, so
// callers read and write the same object.
OnlineListState& online_list_state() {
    static OnlineListState state;
    return state;
}

namespace {

platform::Canvas* area_canvas() { return units().画板_底画板; }
platform::Canvas* list_canvas() { return units().画板_在线列表; }
platform::Bar* horizontal_bar() { return units().多功能条_横向滚动条_在线; }
platform::Bar* vertical_bar() { return units().多功能条_纵向滚动条_在线; }
platform::PictureLabel* corner_label() { return units().标签_遮盖标签; }

// The column unit w and the text height h of the list canvas's font.
QSize glyph_size(const platform::Canvas* list) {
    const QSize j = list->text_extent(QStringLiteral("j"));
    return QSize(online_unit(j.width(), list->text_extent(QStringLiteral("中")).width()), j.height());
}

// Where the last drawing wrote its texts: name, "短消息" and "邮件" of each row.
QList<QRect> drawn_text_boxes;

// Writes the text and records where it lies.
void write_row_text(platform::Canvas* list, QPoint at, const QString& text) {
    list->write_text(at, text);
    drawn_text_boxes.append(QRect(at, list->text_extent(text)));
}

// A missing export gives an empty text. Splitting that still yields one empty entry, so
// draw_online_list makes one name lookup even then.
QString online_text() {
    auto* online = plugins::exports::online_list();
    return online == nullptr ? QString() : plugins::copied_text(online(session().connection_handle, 1));
}

QString employee_name(const QString& account) {
    auto* name = plugins::exports::employee_name();
    return name == nullptr
               ? QString()
               : plugins::copied_text(name(session().connection_handle, platform::to_gbk(account).constData()));
}

void apply_horizontal_offset(platform::Canvas* area, platform::Canvas* list, platform::Bar* horizontal,
                             platform::Bar* vertical) {
    plugins::trace(QStringLiteral("001_001_2002_002"));
    // isVisibleTo asks whether the bar would show if the area did, so the answer is right even
    // while the tab page with the list is hidden.
    const int other = vertical->isVisibleTo(area) ? vertical->width() : 0;
    list->move(
        online_scroll_offset(list->width(), area->width(), other, online_list_state().hscroll, horizontal->maximum()),
        list->y());
}

void apply_vertical_offset(platform::Canvas* area, platform::Canvas* list, platform::Bar* horizontal,
                           platform::Bar* vertical) {
    plugins::trace(QStringLiteral("001_001_2002_003"));
    const int other = horizontal->isVisibleTo(area) ? horizontal->height() : 0;
    // Changes y only, as the horizontal counterpart changes x only, so the two offsets can be
    // applied in either order.
    list->move(list->x(), online_scroll_offset(list->height(), area->height(), other, online_list_state().vscroll,
                                               vertical->maximum()));
}

QColor skin_background() { return platform::colour_from_value(plugins::skin_colour("外部接口_界面色_取背景颜色")); }

void send_to(const QString& recipient, OnlineLink link) {
    // Named arrays keep the GBK bytes alive until the plug-in call returns, however long its
    // window stays open.
    const QByteArray user = platform::to_gbk(employee_number());
    const QByteArray to = platform::to_gbk(recipient);
    if (link == OnlineLink::mail) {
        if (auto* send = plugins::exports::send_mail())
            send(session().connection_handle, user.constData(), "1007", to.constData());
        return;
    }
    if (auto* send = plugins::exports::send_short_message())
        send(session().connection_handle, user.constData(), "1004", to.constData(), 1, "", "", 0, "", "", "1004");
}

// Set while a redraw for a new window size waits for the event loop; any draw before it supersedes it.
bool resize_redraw_pending = false;

// What the last drawing drew, on which canvas: a drawing of the same leaves the canvas as it is.
struct Drawing {
    // Becomes null when the canvas is destroyed, so a new canvas is not taken for the one already
    // drawn.
    QPointer<platform::Canvas> list;
    QStringList names;
    QColor odd_rows;
    QColor even_rows;
    QSize glyph;
    OnlineListShape shape;

    // The canvas's real size is compared as well, so one resized from elsewhere is drawn again.
    // Scroll positions are left out because draw_online_list applies them in either case.
    bool same_as(const Drawing& other) const {
        return !list.isNull() && list == other.list && names == other.names && odd_rows == other.odd_rows &&
               even_rows == other.even_rows && glyph == other.glyph && shape == other.shape &&
               list->size() == shape.list;
    }
};
Drawing last_drawing;

}  // namespace

// Looks up the names, drops accounts without one, and repaints only when something visible differs
// from the last drawing. On return, rows holds the accounts in drawn order, so a row number from a
// click can index it.
void draw_online_list(int32_t connection, const QString& online_text, platform::Canvas* area, platform::Canvas* list,
                      platform::Bar* horizontal, platform::Bar* vertical, platform::PictureLabel* corner,
                      const QColor& odd_rows, const QColor& even_rows, QStringList& rows) {
    // Cleared before anything else, so a resize redraw still waiting in the event loop finds
    // nothing left to do.
    resize_redraw_pending = false;
    const QString code = QStringLiteral("001_001_2002_001");
    plugins::trace(code);
    if (area == nullptr || list == nullptr || horizontal == nullptr || vertical == nullptr || corner == nullptr) return;

    QStringList numbers = online_text.split(QLatin1Char('|'));
    QStringList names;
    QList<int> unknown;
    int longest = 0;
    for (int i = 0; i < numbers.size(); ++i) {
        const QString name = plugins::single_value(
            connection, db::statements::personnel_file_by_employee(numbers.at(i)), QStringLiteral("姓名"));
        plugins::trace(code);
        if (name == plugins::wrong) {
            // Only noted here: removing the account now would shift the indexes the loop is still
            // walking over.
            unknown.append(i);
            continue;
        }
        names.append(name);
        // Lengths are in GBK bytes, two for a Chinese character, so a name of three characters
        // counts 6, matching the column unit.
        longest = std::max(longest, platform::gbk_length(name));
    }
    // Goes from the back so that the remaining indexes stay right: with 1 and 3 unknown, removing
    // 3 first leaves 1 in place. Afterwards numbers and names match entry by entry.
    for (auto it = unknown.crbegin(); it != unknown.crend(); ++it) numbers.removeAt(*it);
    rows = numbers;
    online_list_state().name_length = longest;

    const QSize glyph = glyph_size(list);
    const int count = int(numbers.size());
    const OnlineListShape shape =
        online_list_shape(longest, count, glyph, area->size(), horizontal->height(), vertical->width());
    Drawing drawing{list, names, odd_rows, even_rows, glyph, shape};
    // Colours count as a difference too, so changing between the refresh's colours and the
    // button's repaints the list even with the same people on line.
    if (drawing.same_as(last_drawing)) {
        // Nothing to draw anew: the canvas, its bars and its place are as the last drawing left them.
        apply_horizontal_offset(area, list, horizontal, vertical);
        apply_vertical_offset(area, list, horizontal, vertical);
        return;
    }
    last_drawing = std::move(drawing);

    list->move(list->x(), 0);
    horizontal->hide();
    vertical->hide();
    corner->hide();
    list->clear();
    list->resize(shape.list);
    // The bars' visibility has to be settled before the offsets are applied at the end, since each
    // offset takes the other bar's thickness into account.
    horizontal->setVisible(shape.horizontal_bar);
    vertical->setVisible(shape.vertical_bar);
    horizontal->setGeometry(shape.horizontal_bar_rect);
    vertical->setGeometry(shape.vertical_bar_rect);
    corner->setGeometry(shape.corner_rect);
    corner->setVisible(shape.corner_visible);

    const int w = glyph.width();
    // The same centring as in online_link_at, which expects the link texts at this height.
    const int text_offset = (24 - glyph.height()) / 2;
    const QColor link_colour = platform::colour_from_value(0x800000);
    drawn_text_boxes.clear();
    for (int i = 1; i <= count; ++i) {
        // Rows are 23 apart but each rectangle is 24 high, so neighbours overlap by one pixel and
        // share a border line: row 1 covers 0 to 24, row 2 starts at 23.
        const int top = 23 * (i - 1);
        list->set_pen_colour(Qt::black);
        // Counting starts at 1, so the top row takes the odd colour. The fill is lightened against
        // the link colour, not the black of the names.
        list->set_fill_colour(readable_row_colour(i % 2 == 0 ? even_rows : odd_rows, link_colour));
        list->rectangle({0, top}, {list->width(), top + 24});
        const QString& name = names.at(i - 1);
        list->set_text_colour(Qt::black);
        write_row_text(list, {online_name_x(longest, platform::gbk_length(name), w), top + text_offset}, name);
        list->set_text_colour(link_colour);
        // The offsets 6 and 16 are the left edges online_link_at tests for; move them together.
        write_row_text(list, {(longest + 6) * w, top + text_offset}, QStringLiteral("短消息"));
        write_row_text(list, {(longest + 16) * w, top + text_offset}, QStringLiteral("邮件"));
    }
    list->set_pen_colour(Qt::black);
    // Drawn after the rows, whose filled rectangles would cover the lines. With a longest name of
    // 6 and w = 8 they stand at x = 80, 160 and 224.
    for (const int column : {longest + 4, longest + 14, longest + 22})
        list->line({column * w, 0}, {column * w, 23 * count});

    // The canvas was put back to the top above; this returns it to the scroll positions kept in
    // the state.
    apply_horizontal_offset(area, list, horizontal, vertical);
    apply_vertical_offset(area, list, horizontal, vertical);
}

QList<QRect> online_text_boxes() { return drawn_text_boxes; }

// Called for the desktop refresh, with its own pair of row colours and the accounts going into the
// shared state.
void redraw_online_list_for_refresh() {
    draw_online_list(session().connection_handle, online_text(), area_canvas(), list_canvas(), horizontal_bar(),
                     vertical_bar(), corner_label(), platform::colour_from_value(0xFF8080),
                     platform::colour_from_value(0xECECEC), online_list_state().rows);
}

void on_online_button() {
    const QString code = QStringLiteral("001_001_2001_047");
    plugins::trace(code);
    auto* tabs = units().选择夹1;
    // The page is brought up before the plug-in is asked and the names are looked up, which can
    // take a while.
    if (tabs != nullptr) tabs->select_page(1);
    const QString text = online_text();
    plugins::trace(code);
    draw_online_list(session().connection_handle, text, area_canvas(), list_canvas(), horizontal_bar(), vertical_bar(),
                     corner_label(), skin_background(), Qt::white, online_list_state().rows);
    plugins::trace(code);
    // repaint paints at once instead of waiting for the event loop.
    if (tabs != nullptr) tabs->repaint();
    plugins::trace(code);
}

// A window resizes in bursts (shown maximised: twice in a row), and every draw asks the plug-ins and the
// database for each employee: the list is drawn once, for the last size, when the burst is over.
void redraw_online_list_after_resize() {
    if (resize_redraw_pending) return;
    resize_redraw_pending = true;
    // A delay of 0 runs the lambda once control is back in the event loop. With qApp as context it
    // is not called after the application object is gone.
    QTimer::singleShot(0, qApp, [] {
        // A draw made in the meantime has cleared the flag and already used the new size.
        if (!resize_redraw_pending) return;
        QStringList scratch;
        draw_online_list(session().connection_handle, online_text(), area_canvas(), list_canvas(), horizontal_bar(),
                         vertical_bar(), corner_label(), skin_background(), Qt::white, scratch);
    });
}

void on_ranking_button() {
    const QString code = QStringLiteral("001_001_2001_048");
    plugins::trace(code);
    if (auto* tabs = units().选择夹1) tabs->select_page(2);
    fill_online_ranking(units().超级列表框_时长);
    plugins::trace(code);
}

// Fills one row per record: rank, name, duration. The rank is just the loop counter, so it relies
// on the order the query returns.
void fill_online_ranking(platform::ListView* list) {
    const QString code = QStringLiteral("001_001_2002_014");
    plugins::trace(code);
    if (list == nullptr) return;
    // Cleared before the query, so a failed query leaves an empty list and not old figures.
    list->clear();
    const platform::mysql::RowReader ranking(
        plugins::multi_row(session().connection_handle, db::statements::gly_online_time_ranking()));
    plugins::trace(code);
    if (!ranking.valid()) return;
    const int64_t count = ranking.row_count();
    ranking.first_row();
    for (int64_t i = 1; i <= count; ++i) {
        // Declared inside the loop so that no value carries over from the previous record.
        QString account;
        ranking.read(QStringLiteral("管理员"), account);
        QString milliseconds;
        ranking.read(QStringLiteral("个性设置_在线时长"), milliseconds);
        const int row = list->add_item(QString::number(i), 0, 0);
        list->set_item_text(row, 1, employee_name(account));
        // toLongLong gives 0 for text that is not a number, which shows as "0秒".
        list->set_item_text(row, 2, online_duration_text(milliseconds.toLongLong()));
        ranking.next_row();
    }
}

// Sets the hand cursor over a link and the arrow elsewhere. That shape is more than decoration:
// on_online_click takes it as the sign that the pointer is on a link.
void on_online_pointer_moved(int x, int y) {
    plugins::trace(QStringLiteral("001_001_2001_051"));
    plugins::trace(QStringLiteral("001_001_2002_004"));
    platform::Canvas* list = list_canvas();
    // A length of 0 means no name has been drawn, so there is no link to find.
    if (online_list_state().name_length == 0 || list == nullptr) return;
    const OnlineLink link =
        online_link_at(x, y, online_list_state().name_length, int(online_list_state().rows.size()), glyph_size(list));
    const Qt::CursorShape wanted = link == OnlineLink::none ? Qt::ArrowCursor : Qt::PointingHandCursor;
    // Mouse moves come in quick succession; the cursor is set only when its shape really changes.
    if (list->cursor().shape() != wanted) list->setCursor(wanted);
    plugins::trace(QStringLiteral("001_001_2001_051"));
}

void on_online_click(int x, int y) {
    const QString code = QStringLiteral("001_001_2001_050");
    plugins::trace(code);
    if (online_list_state().click_guard) return;
    // The sending plug-in may run its own message loop, so another click can arrive before send_to
    // returns; the flag makes that one return at once.
    online_list_state().click_guard = true;
    plugins::trace(QStringLiteral("001_001_2002_005"));
    platform::Canvas* list = list_canvas();
    // Rows are 23 pixels apart as drawn, so y = 50 is row 2, the third one. The bounds check below
    // covers clicks under the last row.
    const int row = y / 23;
    if (list != nullptr && list->cursor().shape() == Qt::PointingHandCursor && row >= 0 &&
        row < online_list_state().rows.size()) {
        // A copy, because a redraw during the plug-in call may replace the rows.
        const QString recipient = online_list_state().rows.at(row);
        const int32_t main = platform::window_handle(main_window());
        // The main window must not close while the plug-in's window is open. The handle is read
        // once so that the guard is lifted from the same window it was set on.
        install_close_guard(main);
        plugins::trace(code);
        send_to(recipient, clicked_link(x, online_list_state().name_length, glyph_size(list).width()));
        plugins::trace(code);
        allow_close(main);
        plugins::trace(code);
    }
    plugins::trace(code);
    online_list_state().click_guard = false;
}

void on_online_horizontal_bar(int position) {
    const QString code = QStringLiteral("001_001_2001_053");
    plugins::trace(code);
    // Stored even when a unit is missing, so the next drawing starts from this position.
    online_list_state().hscroll = position;
    if (area_canvas() && list_canvas() && horizontal_bar() && vertical_bar())
        apply_horizontal_offset(area_canvas(), list_canvas(), horizontal_bar(), vertical_bar());
    plugins::trace(code);
}

void on_online_vertical_bar(int position) {
    const QString code = QStringLiteral("001_001_2001_052");
    plugins::trace(code);
    online_list_state().vscroll = position;
    if (area_canvas() && list_canvas() && horizontal_bar() && vertical_bar())
        apply_vertical_offset(area_canvas(), list_canvas(), horizontal_bar(), vertical_bar());
    plugins::trace(code);
}

// Connects the units to the handlers above; a missing unit is passed over. Each unit is also the
// context of its own connection, so Qt drops the connection when the unit is destroyed.
void connect_online_handlers() {
    if (auto* button = units().超级按钮_在线列表)
        QObject::connect(button, &platform::ImageButton::clicked, button, [] { on_online_button(); });
    if (auto* button = units().超级按钮_时长)
        QObject::connect(button, &platform::ImageButton::clicked, button, [] { on_ranking_button(); });
    if (platform::Canvas* list = list_canvas()) {
        // Without tracking, Qt reports moves only while a button is held, and the hand cursor
        // would not appear on hovering.
        list->setMouseTracking(true);
        QObject::connect(
            list, &platform::Canvas::mouse_moved, list,
            [](platform::Canvas*, Qt::MouseButtons, QPoint at) { on_online_pointer_moved(at.x(), at.y()); });
        QObject::connect(list, &platform::Canvas::mouse_released, list,
                         [](platform::Canvas*, Qt::MouseButton button, QPoint at) {
                             // Acts on release, and for the left button only.
                             if (button == Qt::LeftButton) on_online_click(at.x(), at.y());
                         });
    }
    if (platform::Bar* bar = horizontal_bar())
        QObject::connect(bar, &platform::Bar::changed, bar,
                         [](platform::Bar*, int value) { on_online_horizontal_bar(value); });
    if (platform::Bar* bar = vertical_bar())
        QObject::connect(bar, &platform::Bar::changed, bar,
                         [](platform::Bar*, int value) { on_online_vertical_bar(value); });
}

}  // namespace shell
