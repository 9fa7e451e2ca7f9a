#include "menu/menu_bar.h"

#include "plugins/trace.h"

namespace shell {

// The menu bar is not drawn yet: the strip under the banner stays empty.
void load_menu_bar() { plugins::trace(QStringLiteral("001_001_2002_006")); }

void draw_menu_bar() { plugins::trace(QStringLiteral("001_001_2002_007")); }

}  // namespace shell
