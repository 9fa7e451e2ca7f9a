#include "menu/module_tree.h"

#include "plugins/trace.h"

namespace shell {

void load_module_tree() {
    // The tree is not loaded yet: the menu column stays empty.
    plugins::trace(QStringLiteral("001_001_2001_004"));
}

}  // namespace shell
