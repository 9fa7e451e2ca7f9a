/*
 * Asks the panel's module to refill its list, passing the list's window handle as decimal text; a
 * panel without a module file, such as the shortcuts, is passed over.
 */
#include "desktop/module_panel.h"

#include "desktop/progress_window.h"
#include "platform/units/list_view.h"
#include "platform/window/window_registry.h"
#include "plugins/module_library.h"

namespace shell {

void ModulePanel::refresh() {
    if (number_.isEmpty() || refresh_function_.isEmpty() || module_file_.isEmpty()) return;
    // call_module checks only for the dispatcher, so the refresh export is looked up here, before
    // any progress step is shown.
    if (module_export(module_file_, refresh_function_) == nullptr) return;
    progress_step(QStringLiteral("正在刷新 ") + title_ + QStringLiteral(" ……"), 0);
    call_module(module_file_, number_, refresh_function_, QString::number(platform::window_handle(list_view_)));
}

}  // namespace shell
