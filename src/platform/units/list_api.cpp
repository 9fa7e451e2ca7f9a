// The SDK's list-view item functions, on ListView units by window handle.
#include "orvanta_sdk.h"
#include "platform/text/gbk.h"
#include "platform/units/list_view.h"
#include "platform/units/returned_text.h"
#include "platform/window/window_registry.h"

namespace {

// nullptr when the handle's widget is missing or is not a ListView; qobject_cast passes null
// through. The functions below answer that with 0, -1 or a null pointer, depending on what they
// return.
platform::ListView* list_of(int32_t handle) { return qobject_cast<platform::ListView*>(platform::widget(handle)); }

// The list when it holds the row, else nullptr.
platform::ListView* list_with_row(int32_t handle, int32_t row) {
    platform::ListView* list = list_of(handle);
    return list != nullptr && list->has_row(row) ? list : nullptr;
}

}  // namespace

// Removes the rows; the columns stay.
int32_t orv_list_clear(int32_t list) {
    platform::ListView* target = list_of(list);
    if (target == nullptr) return 0;
    target->clear();
    return 1;
}

// The rows and their sub-item texts stay, and the captions still show in one column.
int32_t orv_list_clear_columns(int32_t list) {
    platform::ListView* target = list_of(list);
    if (target == nullptr) return 0;
    target->clear_columns();
    return 1;
}

// The new column's 0-based index, or -1 without a list.
int32_t orv_list_add_column(int32_t list, const char* title, int32_t width) {
    platform::ListView* target = list_of(list);
    return target != nullptr ? target->add_column(platform::from_gbk(title), width) : -1;
}

int32_t orv_list_column_count(int32_t list) {
    platform::ListView* target = list_of(list);
    return target != nullptr ? target->column_count() : -1;
}

// Measured in pixels with the list's own font, without room for margins.
int32_t orv_list_text_width(int32_t list, const char* text) {
    const platform::ListView* target = list_of(list);
    return target != nullptr ? target->fontMetrics().horizontalAdvance(platform::from_gbk(text)) : -1;
}

int32_t orv_list_add_item(int32_t list, const char* caption, int32_t image, int32_t value) {
    platform::ListView* target = list_of(list);
    return target != nullptr ? target->add_item(platform::from_gbk(caption), image, value) : -1;
}

// Column 0 is the caption. A column past the last one also succeeds: its text is stored and shows
// once such a column is added.
int32_t orv_list_set_sub_item(int32_t list, int32_t row, int32_t column, const char* text) {
    platform::ListView* target = list_of(list);
    return target != nullptr && target->set_item_text(row, column, platform::from_gbk(text)) ? 1 : 0;
}

// Rows after it move up, so row numbers held by the caller shift by one.
int32_t orv_list_delete_item(int32_t list, int32_t row) {
    platform::ListView* target = list_of(list);
    return target != nullptr && target->delete_item(row) ? 1 : 0;
}

int32_t orv_list_count(int32_t list) {
    const platform::ListView* target = list_of(list);
    return target != nullptr ? target->count() : -1;
}

// 0 is also a possible item value; comparing the row with the row count tells the two apart.
int32_t orv_list_item_value(int32_t list, int32_t row) {
    const platform::ListView* target = list_with_row(list, row);
    return target != nullptr ? target->item_value(row) : 0;
}

int32_t orv_list_item_image(int32_t list, int32_t row) {
    const platform::ListView* target = list_with_row(list, row);
    return target != nullptr ? target->item_image(row) : -1;
}

const char* orv_list_item_text(int32_t list, int32_t row, int32_t column) {
    // A plain local would be destroyed at return; this one lasts as long as its thread.
    thread_local platform::ReturnedTexts texts;
    const platform::ListView* target = list_with_row(list, row);
    if (target == nullptr || column < 0) return nullptr;
    return texts.keep(list, target->item_text(row, column));
}

int32_t orv_list_selected(int32_t list) {
    const platform::ListView* target = list_of(list);
    return target != nullptr ? target->selected_row() : -1;
}

// Row -1 clears the selection and counts as success.
int32_t orv_list_select(int32_t list, int32_t row) {
    platform::ListView* target = list_of(list);
    return target != nullptr && target->select_row(row) ? 1 : 0;
}
