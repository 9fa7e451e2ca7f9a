/* A plug-in written in C against the SDK header: it fills a list view the Shell hands it. */
#include <orvanta_sdk.h>

ORVANTA_PLUGIN_EXPORT int32_t c_plugin_add_row(int32_t list, const char* caption, int32_t value) {
    const int32_t row = orv_list_add_item(list, caption, 0, value);
    if (row < 0) return -1;
    return orv_list_set_sub_item(list, row, 1, caption) == 1 ? row : -1;
}

ORVANTA_PLUGIN_EXPORT int32_t c_plugin_row_count(int32_t list) { return orv_list_count(list); }
