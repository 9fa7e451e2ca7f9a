/*
 * Turns a table of unit descriptions into the widget tree of the main window. build_main_window
 * walks the table once from top to bottom: parent_widget resolves each entry's parent text to a
 * widget already made, make_unit creates the widget for its kind, and the result is recorded by
 * name for the entries that follow. That single pass is why a parent has to stand before its
 * children in the table. The banner's fill, the timers and the popup menu are added after the
 * units. The tables are function-local statics, built on first use and handed out by reference.
 */
#include "session/main_window_design.h"

#include <QHash>
#include <QMenu>

#include "platform/units/bar.h"
#include "platform/units/canvas.h"
#include "platform/units/grid.h"
#include "platform/units/image_button.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/shape_box.h"
#include "platform/units/splitter.h"
#include "platform/units/status_bar.h"
#include "platform/units/tab_control.h"
#include "platform/units/timer.h"
#include "platform/units/transparent_label.h"
#include "platform/units/tree_view.h"
#include "platform/units/window.h"

namespace shell {
namespace {

using K = UnitKind;

// Fills the fields common to all kinds and leaves caption, report_view and columns at their
// defaults. The names are decoded as UTF-8, so the string literals have to be compiled as UTF-8
// too.
UnitDesign unit(K kind, const char* name, const char* parent, int left, int top, int width, int height,
                bool visible = true) {
    return {kind, QString::fromUtf8(name), QString::fromUtf8(parent), QRect(left, top, width, height), visible};
}

// An image button with a caption; one without, such as 超级按钮2, is described through unit()
// directly.
UnitDesign button(const char* name, const char* parent, int left, int top, int width, int height, const char* caption) {
    UnitDesign design = unit(K::image_button, name, parent, left, top, width, height);
    design.caption = QString::fromUtf8(caption);
    return design;
}

// A list view in report view. The columns may be left out, as for 超级列表框_复制: the list is then still
// switched to report view but gets no columns here.
UnitDesign report(const char* name, const char* parent, int left, int top, int width, int height,
                  const QStringList& columns = {}) {
    UnitDesign design = unit(K::list_view, name, parent, left, top, width, height);
    design.report_view = true;
    design.columns = columns;
    return design;
}

// Creates the widget for the design's kind and applies what belongs to that kind alone; geometry
// and visibility are left to build_main_window. A new UnitKind needs a case here, since the
// nullptr at the end would be dereferenced by the caller.
QWidget* make_unit(const UnitDesign& design, QWidget* parent) {
    switch (design.kind) {
    case K::picture_label:
        return new platform::PictureLabel(design.name, parent);
    case K::transparent_label:
        return new platform::TransparentLabel(design.name, parent);
    case K::canvas:
        return new platform::Canvas(design.name, parent);
    case K::image_button: {
        auto* button = new platform::ImageButton(design.name, parent);
        if (!design.caption.isEmpty()) button->set_caption(design.caption);
        return button;
    }
    case K::shape_box:
        return new platform::ShapeBox(design.name, parent);
    case K::tab_control: {
        auto* tabs = new platform::TabControl(design.name, parent);
        // The pages have to exist before any unit that lies in one is placed. Their order gives
        // the numbers used in parent texts: "选择夹1/3" is the third title, 时长.
        for (const QString& page : menu_tab_pages) tabs->add_page(page);
        return tabs;
    }
    case K::tree_view:
        return new platform::TreeView(design.name, parent);
    case K::list_view: {
        auto* list = new platform::ListView(design.name, parent);
        // Without the flag the list keeps the view it was constructed with.
        if (design.report_view) list->set_view(platform::ListView::View::report);
        if (!design.columns.isEmpty()) {
            // The width 0 is only a placeholder, because fitting to the contents is switched on
            // once all columns are there.
            for (const QString& title : design.columns) list->add_column(title, 0);
            list->set_columns_fit_contents(true);
        }
        return list;
    }
    case K::splitter:
        return new platform::Splitter(design.name, parent);
    case K::vertical_bar:
        return new platform::Bar(design.name, platform::Bar::Kind::vertical_scroll, parent);
    case K::horizontal_bar:
        return new platform::Bar(design.name, platform::Bar::Kind::horizontal_scroll, parent);
    case K::status_bar: {
        auto* bar = new platform::StatusBar(design.name, parent);
        // The five part widths, 90 + 150 + 115 + 150 + 110, add up to 615, the design width of
        // 状态条1.
        for (const StatusPart& part : status_bar_parts()) bar->add_part(part.caption, part.width);
        return bar;
    }
    case K::grid:
        return new platform::Grid(design.name, parent);
    }
    return nullptr;
}

// The widget a unit lies in: the window, a unit made before, or a page of a tab control.
QWidget* parent_widget(const QString& parent, platform::Window* window, const QHash<QString, QWidget*>& made) {
    if (parent.isEmpty()) return window;
    const qsizetype slash = parent.indexOf(QLatin1Char('/'));
    // A plain name is looked up among the units made so far; one not made yet gives nullptr.
    if (slash < 0) return made.value(parent);
    // Splits "unit/page", where pages count from 1 but widget() counts from 0: "选择夹1/2" has its
    // slash at index 4, so the unit is 选择夹1 and the page index is 2 - 1 = 1. A name that is
    // missing or is no tab control gives nullptr.
    auto* tabs = qobject_cast<platform::TabControl*>(made.value(parent.left(slash)));
    return tabs == nullptr ? nullptr : tabs->widget(parent.mid(slash + 1).toInt() - 1);
}

QMenu* build_shortcut_menu(QWidget* window) {
    auto* menu = new QMenu(window);
    // bind_main_window finds the menu by this object name, so the two must stay the same.
    menu->setObjectName(QStringLiteral("快捷"));
    int separators = 0;
    for (const QString& entry : shortcut_menu_entries()) {
        QAction* action = entry == QLatin1String("-") ? menu->addSeparator() : menu->addAction(entry);
        // An entry's text doubles as its action's object name, so changing a caption also changes
        // the name the action is found by. Separators are numbered in order, 分隔线1 to 分隔线3 for the
        // present entries; the counter moves only for them.
        action->setObjectName(entry == QLatin1String("-") ? QStringLiteral("分隔线%1").arg(++separators) : entry);
    }
    return menu;
}

}  // namespace

const std::vector<UnitDesign>& main_window_units() {
    // Coordinates count from the parent's top left corner, and neighbouring units are cut to fit:
    // in 外形框_复制 the title pictures are 17 + 211 + 17 = 245 wide, the width of the frame. In 画板_底画板
    // (176 x 344) the canvas of 160 x 328 leaves 16 on the right and below for the scroll bars,
    // and 标签_遮盖标签 fills the corner where they meet. Each name must be unique and match a member of
    // MainWindowUnits, which is bound by name.
    static const std::vector<UnitDesign> units{
        unit(K::picture_label, "标签_顶边", "", 8, 0, 800, 92),
        unit(K::picture_label, "标签22", "", 580, 0, 16, 92),
        unit(K::transparent_label, "透明标签_时间", "", 536, 70, 256, 21),
        unit(K::canvas, "画板_菜单画板", "", 8, 92, 440, 28),
        button("超级按钮_刷新", "", 440, 96, 74, 20, "刷新"),
        button("超级按钮_界面设置", "", 520, 96, 74, 20, "界面设置"),
        button("超级按钮_筛选", "", 600, 96, 74, 20, "筛选"),
        button("超级按钮_关于", "", 680, 96, 74, 20, "关于"),
        button("超级按钮_注销", "", 760, 96, 74, 20, "注销"),
        button("超级按钮_退出", "", 840, 96, 74, 20, "退出"),
        unit(K::shape_box, "菜单外形框", "", 8, 120, 206, 496),
        button("超级按钮_主菜单", "菜单外形框", 6, 5, 74, 20, "主菜单"),
        button("超级按钮_在线列表", "菜单外形框", 85, 5, 55, 20, "在线列表"),
        button("超级按钮_时长", "菜单外形框", 144, 5, 55, 20, "时长"),
        unit(K::tab_control, "选择夹1", "菜单外形框", 6, 32, 194, 370),
        unit(K::tree_view, "树型框_主菜单", "选择夹1/1", 0, 0, 176, 248),
        unit(K::canvas, "画板_底画板", "选择夹1/2", 0, 0, 176, 344),
        unit(K::canvas, "画板_在线列表", "画板_底画板", 0, 0, 160, 328),
        unit(K::horizontal_bar, "多功能条_横向滚动条_在线", "画板_底画板", 0, 328, 160, 16),
        unit(K::vertical_bar, "多功能条_纵向滚动条_在线", "画板_底画板", 160, 0, 16, 328),
        unit(K::picture_label, "标签_遮盖标签", "画板_底画板", 160, 328, 16, 16),
        report("超级列表框_时长", "选择夹1/3", 0, 0, 193, 152,
               {QStringLiteral("序号"), QStringLiteral("员工"), QStringLiteral("时长")}),
        unit(K::splitter, "分隔条1", "", 214, 120, 8, 408),
        unit(K::image_button, "超级按钮2", "", 218, 256, 9, 79),
        unit(K::canvas, "画板_外形框_底画板", "", 224, 120, 296, 216),
        unit(K::canvas, "画板_外形框_显示画板", "画板_外形框_底画板", 0, 0, 280, 184),
        unit(K::vertical_bar, "多功能条_外形框", "画板_外形框_底画板", 280, 8, 13, 100),
        // Template of the module panels: copied once per module panel, never shown itself.
        unit(K::shape_box, "外形框_复制", "画板_外形框_显示画板", 8, 8, 245, 128, false),
        unit(K::picture_label, "标签_复制_左", "外形框_复制", 0, 0, 17, 22),
        unit(K::picture_label, "标签_复制_中", "外形框_复制", 17, 0, 211, 22),
        unit(K::picture_label, "标签_复制_右", "外形框_复制", 228, 0, 17, 22),
        report("超级列表框_复制", "外形框_复制", 5, 27, 235, 96),
        unit(K::shape_box, "外形框_快捷方式", "", 232, 464, 392, 152),
        unit(K::picture_label, "标签_快捷方式_左", "外形框_快捷方式", 8, 8, 17, 22),
        unit(K::picture_label, "标签_快捷方式_中", "外形框_快捷方式", 25, 8, 342, 22),
        unit(K::picture_label, "标签_快捷方式_右", "外形框_快捷方式", 367, 8, 17, 22),
        unit(K::list_view, "超级列表框_快捷方式", "外形框_快捷方式", 8, 35, 376, 109),
        unit(K::canvas, "画板_快捷方式_大图标", "外形框_快捷方式", 330, 11, 16, 16),
        unit(K::canvas, "画板_快捷方式_小图标", "外形框_快捷方式", 348, 11, 16, 16),
        unit(K::shape_box, "外形框_日期", "", 648, 392, 285, 256),
        unit(K::picture_label, "标签_日期_左", "外形框_日期", 8, 8, 17, 22),
        unit(K::picture_label, "标签_日期_中", "外形框_日期", 25, 8, 235, 22),
        unit(K::picture_label, "标签_日期_右", "外形框_日期", 260, 8, 17, 22),
        // The month caption row above the grid: the shown month between the buttons to the months before
        // and after it.
        button("previous_month", "外形框_日期", 8, 32, 22, 22, "◀"),
        unit(K::picture_label, "month_caption", "外形框_日期", 30, 32, 143, 22),
        button("next_month", "外形框_日期", 173, 32, 22, 22, "▶"),
        unit(K::grid, "高级表格_日期", "外形框_日期", 8, 32, 187, 187),
        report("超级列表框_日程", "外形框_日期", 8, 216, 184, 48),
        unit(K::status_bar, "状态条1", "", 0, 404, 615, 20),
        unit(K::canvas, "画板_状态条", "", 908, 662, 13, 16),
        // Work units: the dashed-frame template, the drag picture, the icon work canvas and the list that
        // only takes the skin's background are never shown themselves.
        unit(K::canvas, "画板_虚线", "", -16, 96, 40, 32, false),
        unit(K::canvas, "画板_拖动", "", -8, 8, 40, 32, false),
        unit(K::canvas, "画板1", "", 584, 128, 24, 24, false),
        unit(K::list_view, "超级列表框1", "", 592, 304, 100, 100, false),
    };
    return units;
}

const std::vector<StatusPart>& status_bar_parts() {
    static const std::vector<StatusPart> parts{
        {QStringLiteral("在线人数"), 90},  {QStringLiteral("当前操作"), 150}, {QStringLiteral("显示文本"), 115},
        {QStringLiteral("提示信息"), 150}, {QStringLiteral("操作人"), 110},
    };
    return parts;
}

const QStringList& shortcut_menu_entries() {
    // "-" is compared literally in build_shortcut_menu, so no real entry can have that text.
    static const QStringList entries{
        QStringLiteral("创建快捷方式"), QStringLiteral("-"),    QStringLiteral("复制"),
        QStringLiteral("粘贴"),         QStringLiteral("删除"), QStringLiteral("-"),
        QStringLiteral("刷新"),         QStringLiteral("-"),    QStringLiteral("属性"),
    };
    return entries;
}

platform::Window* build_main_window() {
    // Made without a parent, so the caller has to delete it; the units, timers and menu are
    // parented below it and go with it.
    auto* window = new platform::Window(QStringLiteral("主窗口"));
    window->setWindowTitle(main_window_caption);
    window->resize(main_window_size);
    QHash<QString, QWidget*> made;
    for (const UnitDesign& design : main_window_units()) {
        QWidget* parent = parent_widget(design.parent, window, made);
        // Checked only where Qt's assertions are compiled in.
        Q_ASSERT_X(parent != nullptr, "build_main_window", "a unit's parent comes before it in the design");
        QWidget* made_unit = make_unit(design, parent);
        made_unit->setGeometry(design.geometry);
        // True does not show a unit yet, as it appears only together with its parents. False hides
        // it explicitly, so showing the window later does not reveal it, and the children of
        // 外形框_复制 stay unseen with it although their own flag is true.
        made_unit->setVisible(design.visible);
        // Recorded under its plain name for later parent lookups; a second unit with the same name
        // would replace the first here.
        made.insert(design.name, made_unit);
    }
    // The banner spans the window: its picture keeps the ends and stretches the centre between them.
    if (auto* banner = qobject_cast<platform::PictureLabel*>(made.value(QStringLiteral("标签_顶边"))))
        banner->set_fill(platform::PictureLabel::Fill::centre_stretch);
    // The timers have no place in the table because they have no geometry. They are only created
    // and named here, not started.
    for (const char* name : {"时钟_主界面刷新时间", "时钟1", "时钟_虚线框"})
        new platform::Timer(QString::fromUtf8(name), window);
    // The returned pointer can be dropped, since the window owns the menu and it is found again by
    // name.
    build_shortcut_menu(window);
    return window;
}

}  // namespace shell
