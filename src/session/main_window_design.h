#pragma once
// The main window as designed: every unit with its kind, parent, position and size, the three timers
// and the popup menu "快捷". Positions are relative to the unit a unit lies in.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform {
class Window;
}

namespace shell {

enum class UnitKind {
    picture_label,
    transparent_label,
    canvas,
    image_button,
    shape_box,
    tab_control,
    tree_view,
    list_view,
    splitter,
    vertical_bar,
    horizontal_bar,
    status_bar,
    grid,
};

struct UnitDesign {
    UnitKind kind;
    QString name;
    // The unit it lies in: "" for the window itself, "选择夹1/1" for page 1 of a tab control.
    QString parent;
    QRect geometry;
    bool visible = true;
    // Caption of an image button; list views: shown as a report (columns) rather than icons.
    QString caption = QString();
    bool report_view = false;
    // Report list views: titles of the columns, each as wide as its title and contents.
    QStringList columns = {};
};

// The design, parents before their children, in z-order (later units lie above earlier ones).
const std::vector<UnitDesign>& main_window_units();

inline const QString main_window_caption = QStringLiteral("Orvanta");
inline const QSize main_window_size{928, 725};
// Pages of 选择夹1 in order.
inline const QStringList menu_tab_pages{QStringLiteral("主菜单"), QStringLiteral("在线列表"), QStringLiteral("时长")};
// Captions and design widths of the status bar parts.
struct StatusPart {
    QString caption;
    int width;
};
const std::vector<StatusPart>& status_bar_parts();
// Entries of the popup menu "快捷" in order; "-" is a separator.
const QStringList& shortcut_menu_entries();

// Builds the main window from the design: all units made, timers stopped, the window not shown.
platform::Window* build_main_window();

}  // namespace shell
