#include "skin/skin_application.h"

#include "plugins/trace.h"

namespace shell {

// The main window keeps its design look until the skin is applied to it.
void apply_skin() { plugins::trace(QStringLiteral("001_001_2001_003")); }

void prepare_menu_tree_pictures(const QByteArray& /*image_list*/, const QColor& /*background*/) {
    plugins::trace(QStringLiteral("001_001_2002_012"));
}

void draw_view_button(platform::Canvas* /*canvas*/, int /*image_index*/, int /*pressed*/) {}

}  // namespace shell
