/*
 * Turns what the main window shows into plain text, one record per line, and stores it in the file
 * named by the settings. enable_layout_report fills report_file, and the later steps depend on it:
 * while it is empty, neither the timer nor the writer does anything. schedule_layout_report
 * restarts a single-shot timer, whose timeout runs write_report, which collects
 * layout_report_lines at that moment. So the report describes the window as it is when the timer
 * fires, not when it was asked for.
 */
#include "layout/layout_report.h"

#include <QAbstractItemView>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "desktop/module_panel.h"
#include "desktop/online_users.h"
#include "layout/main_window_layout.h"
#include "menu/menu_bar.h"
#include "platform/files/user_files.h"
#include "platform/units/canvas.h"
#include "platform/units/grid.h"
#include "platform/units/list_view.h"
#include "platform/units/shape_box.h"
#include "platform/units/transparent_label.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {
namespace {

// Empty means reporting is off. Both schedule_layout_report and write_report test it.
QString report_file;

QString flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// The rectangle of a unit in the main window's coordinates.
QRect in_window(const QWidget* widget) {
    const QWidget* window = main_window();
    // A missing unit gives an empty rectangle, which report_rect prints as 0,0,0,0, so callers may
    // pass a unit without checking it.
    if (widget == nullptr || window == nullptr) return {};
    // The main window must be an ancestor of the widget for mapTo. The widget's own position would
    // be relative to its direct parent, for example the scrolled content canvas.
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// A null area reports both bars as 0. isVisible also needs every parent to be shown, so an area
// inside a hidden panel reports 0 as well.
QString scroll_fields(const QAbstractScrollArea* area) {
    const bool horizontal = area != nullptr && area->horizontalScrollBar()->isVisible();
    const bool vertical = area != nullptr && area->verticalScrollBar()->isVisible();
    return QStringLiteral("horizontal_scroll=%1 vertical_scroll=%2").arg(flag(horizontal), flag(vertical));
}

QString panel_line(const QString& title, const platform::ShapeBox* frame, const platform::ListView* list) {
    // The parent tells the column: place_frames hangs a panel of the right column directly on the
    // main window and the others on the content canvas.
    const bool right_column = frame != nullptr && frame->parentWidget() == main_window();
    return layout_report_line(
        QStringLiteral("panel"),
        {QStringLiteral("title=") + title, QStringLiteral("frame=") + report_rect(in_window(frame)),
         QStringLiteral("right_column=") + flag(right_column),
         scroll_fields(list == nullptr ? nullptr : list->current_view())});
}

// The rows a panel's list shows, one line each with its texts joined by "|" (the last field, as texts
// may hold spaces): what a user reads in the panel.
void add_panel_rows(QStringList& lines, const QString& title, const platform::ListView* list) {
    if (list == nullptr) return;
    for (int row = 0; row < list->count(); ++row) {
        QStringList texts;
        // A list that reports no columns still has its text at column 0 read, so each row gives at
        // least one text.
        for (int column = 0; column < std::max(1, list->column_count()); ++column)
            texts << list->item_text(row, column);
        // Rows count from 1 in the report and from 0 in the list: row 0 with the texts "a" and "b"
        // ends in "row=1 texts=a|b".
        lines << layout_report_line(QStringLiteral("panel_row"),
                                    {QStringLiteral("title=") + title, QStringLiteral("row=%1").arg(row + 1),
                                     QStringLiteral("texts=") + texts.join(QLatin1Char('|'))});
    }
}

// Replaces the report in one step, so that a reader never sees it half written.
void write_report() {
    if (report_file.isEmpty()) return;
    QSaveFile file(report_file);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(layout_report_lines().join(QLatin1Char('\n')).toUtf8() + '\n');
    // Until this call the text is in a temporary file. If a write or the commit fails, the earlier
    // report stays as it was.
    file.commit();
}

}  // namespace

QString layout_report_line(const QString& kind, const QStringList& fields) {
    // Field values never hold a line break, so every line stays one record.
    QString line = kind;
    // Each field is copied before its line breaks become spaces, so the caller's list is
    // unchanged. Kind "window" with "width=800" and "height=600" gives "window width=800
    // height=600".
    for (const QString& field : fields)
        line += QLatin1Char(' ') + QString(field).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

QString report_rect(const QRect& rect) {
    return QStringLiteral("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

void enable_layout_report() {
    // Trimming makes a setting of blanks count as no file name. This has to run before the first
    // schedule_layout_report, which otherwise returns early.
    report_file = platform::read_site_setting(QStringLiteral("sys_qe.ini"), QStringLiteral("trace"),
                                              QStringLiteral("layout_report"))
                      .trimmed();
}

void schedule_layout_report() {
    if (report_file.isEmpty() || main_window() == nullptr) return;
    // One timer serves every call. It is created on the first call that gets past the check above
    // and belongs to the main window.
    static QTimer* settle = nullptr;
    if (settle == nullptr) {
        settle = new QTimer(main_window());
        settle->setSingleShot(true);
        settle->setInterval(300);
        QObject::connect(settle, &QTimer::timeout, settle, &write_report);
    }
    // Starting a running timer restarts its 300 ms: calls at 0, 100 and 200 ms give one report at
    // about 500 ms.
    settle->start();
}

// Without a main window the list is empty. A missing banner still gets its line, with an empty
// rectangle, while the date label, menu bar and calendar lines are left out when their unit is
// missing.
QStringList layout_report_lines() {
    QStringList lines;
    platform::Window* window = main_window();
    if (window == nullptr) return lines;
    const QString state = window->isMaximized() ? QStringLiteral("maximised") : QStringLiteral("normal");
    const QRect screen = window->screen() != nullptr ? window->screen()->availableGeometry() : QRect();
    // Client and frame are both in screen coordinates, and the frame includes the title bar and
    // borders. Comparing the frame with the screen's available area shows whether the window
    // sticks out.
    lines << layout_report_line(
        QStringLiteral("window"),
        {QStringLiteral("width=%1").arg(window->width()), QStringLiteral("height=%1").arg(window->height()),
         QStringLiteral("state=") + state, QStringLiteral("client=") + report_rect(window->geometry()),
         QStringLiteral("frame=") + report_rect(window->frameGeometry()),
         QStringLiteral("screen=") + report_rect(screen)});
    lines << layout_report_line(QStringLiteral("banner"),
                                {QStringLiteral("rect=") + report_rect(in_window(units().标签_顶边))});
    if (auto* date = units().透明标签_时间) {
        // The text is measured in the label's own font, whatever the label's width, so a reader
        // can compare the two.
        const QRect text = date->fontMetrics().boundingRect(date->text());
        lines << layout_report_line(QStringLiteral("date_label"),
                                    {QStringLiteral("rect=") + report_rect(in_window(date)),
                                     QStringLiteral("text_width=%1").arg(text.width())});
    }
    // The menu bar in its canvas's coordinates: where the entries must end, the overflow entry, the
    // entries drawn.
    if (auto* bar = units().画板_菜单画板) {
        const MenuBarDrawing& drawing = menu_bar_drawing();
        QStringList fields{QStringLiteral("room_right=%1").arg(drawing.room_right),
                           QStringLiteral("overflow=") + flag(drawing.overflow_shown)};
        // The rectangle is reported just when the overflow entry is drawn, so a reader must expect
        // this key to be absent.
        if (drawing.overflow_shown) fields << QStringLiteral("overflow_rect=") + report_rect(drawing.overflow);
        lines << layout_report_line(QStringLiteral("menu_bar"), fields);
        // Starts and widths are parallel lists. Stopping at the shorter one keeps both reads in
        // range if their lengths differ.
        for (qsizetype i = 0; i < session().menu_bar_starts.size() && i < session().menu_bar_widths.size(); ++i)
            lines << layout_report_line(
                QStringLiteral("menu_bar_entry"),
                {QStringLiteral("rect=") + report_rect(QRect(session().menu_bar_starts.at(i), 0,
                                                             session().menu_bar_widths.at(i), bar->height()))});
    }
    // The online list's texts in its canvas's coordinates: a name, "短消息" and "邮件" per row.
    const QList<QRect> online_boxes = online_text_boxes();
    static const QString kinds[] = {QStringLiteral("name"), QStringLiteral("short_message"), QStringLiteral("mail")};
    // Three boxes make a row: index 4 gives row 4 / 3 + 1 = 2 and kind 4 % 3 = 1, "short_message".
    for (qsizetype i = 0; i < online_boxes.size(); ++i)
        lines << layout_report_line(QStringLiteral("online_box"),
                                    {QStringLiteral("row=%1").arg(i / 3 + 1), QStringLiteral("kind=") + kinds[i % 3],
                                     QStringLiteral("rect=") + report_rect(online_boxes.at(i))});
    // The visible desktop panels, the shortcuts panel among them.
    for (const std::shared_ptr<ModulePanel>& panel : session().panel_windows)
        if (panel != nullptr) {
            lines << panel_line(panel->title(), panel->shape_box(), panel->list_view());
            add_panel_rows(lines, panel->title(), panel->list_view());
        }
    // The date panel has its own units outside panel_windows, so it is added here by hand, without
    // its rows.
    lines << panel_line(QStringLiteral("最新日程提醒"), units().外形框_日期, units().超级列表框_日程);
    // The command buttons in screen coordinates, the ones popups must keep clear of.
    for (const QRect& button : command_button_frames())
        lines << layout_report_line(QStringLiteral("command_button"),
                                    {QStringLiteral("screen_rect=") + report_rect(button)});
    if (auto* grid = units().高级表格_日期)
        lines << layout_report_line(QStringLiteral("calendar"),
                                    {QStringLiteral("rect=") + report_rect(in_window(grid)), scroll_fields(grid)});
    return lines;
}

}  // namespace shell
