/*
 * Hands out numbers for widgets and keeps a record per number, found from either side: handles
 * leads from widget to number, records from number to record. Registering also sets the default
 * procedure and the close filter; the widget's destroyed signal removes both entries.
 */
#include "platform/window/window_registry.h"

#include <QHash>

#include <unordered_map>

#include "platform/window/window_events.h"
#include "platform/window/window_procedure.h"

namespace platform {
namespace {

struct Registry {
    // Callers hold pointers to records, so adding a window must not move them; unordered_map keeps
    // its elements in place when it grows.
    std::unordered_map<int32_t, WindowRecord> records;
    QHash<const QWidget*, int32_t> handles;
    int32_t last_handle = 0;
};

// Never destroyed: widgets that outlive static destruction may still report their end to it.
Registry& registry() {
    static Registry* const instance = new Registry;
    return *instance;
}

void forget(int32_t handle, const QWidget* widget) {
    Registry& r = registry();
    r.records.erase(handle);
    // If the address stayed, a new widget created at the same place would be given the dead one's
    // handle.
    r.handles.remove(widget);
}

}  // namespace

int32_t window_handle(QWidget* widget) {
    if (widget == nullptr) return 0;
    Registry& r = registry();
    const auto known = r.handles.constFind(widget);
    if (known != r.handles.constEnd()) return *known;

    // Counts up before use: the first handle is 1, and 0 stays free to mean no window.
    const int32_t handle = ++r.last_handle;
    WindowRecord& record = r.records[handle];
    record.widget = widget;
    record.procedure = default_window_procedure;
    r.handles.insert(widget, handle);
    QObject::connect(widget, &QObject::destroyed, [handle, widget] { forget(handle, widget); });
    route_close_events(widget);
    return handle;
}

WindowRecord* window_record(int32_t handle) {
    Registry& r = registry();
    const auto found = r.records.find(handle);
    // The pointer empties while the widget is being destroyed, before its entries are erased.
    if (found == r.records.end() || found->second.widget.isNull()) return nullptr;
    return &found->second;
}

QWidget* widget(int32_t handle) {
    const WindowRecord* record = window_record(handle);
    return record != nullptr ? record->widget.data() : nullptr;
}

WindowEvents* window_events(int32_t handle) {
    WindowRecord* record = window_record(handle);
    if (record == nullptr) return nullptr;
    if (record->events.isNull()) record->events = new WindowEvents(record->widget);
    return record->events;
}

}  // namespace platform
