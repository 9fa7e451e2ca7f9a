/*
 * Brings the two ways of closing a window onto one path through its procedure. A close event
 * caught by the filter is sent to the procedure as WM_CLOSE and goes on to the widget only if the
 * default procedure is reached meanwhile; a WM_CLOSE sent from code makes the default procedure
 * close the widget itself. Flags in the WindowRecord tell the two apart, so they do not call each
 * other without end.
 */
#include "platform/window/window_procedure.h"

#include <QCloseEvent>

#include "orvanta_sdk.h"
#include "platform/window/window_events.h"
#include "platform/window/window_registry.h"

namespace platform {
namespace {

class CloseRouter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) return false;
        const int32_t handle = window_handle(static_cast<QWidget*>(watched));
        WindowRecord* record = window_record(handle);
        // While a WM_CLOSE is on its way, a nested close event passes unasked, so a procedure that
        // closes the widget itself gets no second WM_CLOSE.
        if (record == nullptr || record->close_event_pending) return false;
        if (record->close_approved) {
            // Used up by one event, so that the next close asks the procedure again.
            record->close_approved = false;
            return false;
        }
        record->close_event_pending = true;
        record->close_passed = false;
        record->procedure(handle, WM_CLOSE, 0, 0);
        // The procedure may have destroyed the widget and its record, so the record is looked up
        // again; true then keeps the event from a dead widget.
        record = window_record(handle);
        if (record == nullptr) return true;
        const bool passed = record->close_passed;
        record->close_event_pending = false;
        record->close_passed = false;
        if (passed) return false;
        event->ignore();
        return true;
    }
};

CloseRouter& close_router() {
    static CloseRouter* const instance = new CloseRouter;
    return *instance;
}

void close_window(int32_t window, WindowRecord& record) {
    if (record.close_event_pending) {
        // WM_CLOSE came from the widget's own close event: let that event go ahead.
        record.close_passed = true;
        return;
    }
    record.close_approved = true;
    record.widget->close();
    // Takes back an approval that no close event used up; the window may be gone by now, hence the
    // new look-up.
    if (WindowRecord* still_there = window_record(window)) still_there->close_approved = false;
}

}  // namespace

void route_close_events(QWidget* widget) { widget->installEventFilter(&close_router()); }

intptr_t default_window_procedure(int32_t window, uint32_t message, intptr_t wparam, intptr_t lparam) {
    WindowRecord* record = window_record(window);
    if (record == nullptr) return 0;
    switch (message) {
    case WM_CLOSE:
        close_window(window, *record);
        return 0;
    case ORVANTA_WM_NOTIFY:
        emit window_events(window)->notified(int(wparam), int(lparam));
        return 0;
    default:
        return 0;
    }
}

}  // namespace platform

using platform::window_record;

intptr_t SendMessageA(int32_t window, uint32_t message, intptr_t wparam, intptr_t lparam) {
    const platform::WindowRecord* record = window_record(window);
    if (record == nullptr) return 0;
    return record->procedure(window, message, wparam, lparam);
}

intptr_t SetWindowLongA(int32_t window, int32_t index, intptr_t value) {
    platform::WindowRecord* record = window_record(window);
    // A null procedure is refused because the close filter and SendMessageA call the stored one
    // without a test.
    if (record == nullptr || index != GWL_WNDPROC || value == 0) return 0;
    const WNDPROC previous = record->procedure;
    record->procedure = reinterpret_cast<WNDPROC>(value);
    return reinterpret_cast<intptr_t>(previous);
}

intptr_t CallWindowProcA(WNDPROC procedure, int32_t window, uint32_t message, intptr_t wparam, intptr_t lparam) {
    if (procedure == nullptr) return 0;
    return procedure(window, message, wparam, lparam);
}
