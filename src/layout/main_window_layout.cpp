#include "layout/main_window_layout.h"

#include <QApplication>
#include <QPalette>

#include "app/global_state.h"
#include "app/main_window.h"
#include "platform/units/canvas.h"
#include "platform/units/colour.h"
#include "platform/units/splitter.h"
#include "plugins/trace.h"

namespace shell {

void arrange_main_window() {
    // The window keeps its design geometry until the layout rules place its units.
    plugins::trace(QStringLiteral("001_001_2001_006"));
}

void toggle_menu_column() {
    const QString code = QStringLiteral("001_001_2001_024");
    plugins::trace(code);
    auto* splitter = unit<platform::Splitter>(QStringLiteral("分隔条1"));
    if (menu_hidden == 1) {
        menu_hidden = 0;
        if (splitter != nullptr) splitter->move(saved_splitter_left, splitter->y());
    } else {
        menu_hidden = 1;
        if (splitter != nullptr) saved_splitter_left = splitter->x();
    }
    arrange_main_window();
    plugins::trace(code);
}

void draw_size_grip(platform::Canvas* canvas) {
    if (canvas == nullptr) return;
    canvas->set_auto_redraw(true);
    const int w = canvas->width();
    const int h = canvas->height();
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QColor dark_grey = platform::colour_from_value(6316128);
    for (int j = 0; j < 3; ++j) {
        canvas->set_pen_colour(face);
        canvas->line({w, 4 * j + 4}, {4 * j + 2, h});
        canvas->line({w, 4 * j + 5}, {4 * j + 3, h});
        canvas->set_pen_colour(dark_grey);
        canvas->line({w, 4 * j + 6}, {4 * j + 4, h});
        canvas->line({w, 4 * j + 7}, {4 * j + 5, h});
    }
}

}  // namespace shell
