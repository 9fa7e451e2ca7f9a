#pragma once
// Window handles: int32 numbers > 0 naming live widgets, shared by the Shell and every plug-in.
// A handle is handed out on first use and never reused; it dies with its widget.
#include <QPointer>
#include <QWidget>

#include <cstdint>

#include "orvanta_sdk.h"

namespace platform {

class WindowEvents;

// The widget's handle, registering the widget on first use; 0 for a null widget.
int32_t window_handle(QWidget* widget);
// The live widget behind a handle; nullptr for an unknown handle or a destroyed widget.
QWidget* widget(int32_t handle);
// The notification object of a live window (made on first use, owned by the widget); nullptr otherwise.
WindowEvents* window_events(int32_t handle);

// What the registry keeps per live window; the window procedure code reads and writes it.
struct WindowRecord {
    QPointer<QWidget> widget;
    WNDPROC procedure = nullptr;
    QPointer<WindowEvents> events;
    // The default procedure is closing the widget: its close event goes through unasked.
    bool close_approved = false;
    // A close event is being routed through the procedure as WM_CLOSE, and whether it reached the
    // default procedure (which lets it go ahead).
    bool close_event_pending = false;
    bool close_passed = false;
};

// The record of a live window, or nullptr. Valid until the widget is destroyed.
WindowRecord* window_record(int32_t handle);

}  // namespace platform
