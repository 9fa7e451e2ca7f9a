#pragma once
// The employee's shortcuts (table `shortcuts`) in a list view given by window handle. Shared by the
// assistant plug-in and the assistant window.
#include <QString>

#include <cstdint>

// Clears the list and adds one item per shortcut in sort_order: caption, image index, value = the
// sys_menu id. False for a bad list handle or a failed query (the list is then left as it was).
bool fill_shortcut_list(int32_t connection, int32_t list, const QString& employee);
