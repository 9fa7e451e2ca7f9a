// The SDK's tree-view item functions, on TreeView units by window handle.
#include "orvanta_sdk.h"
#include "platform/text/gbk.h"
#include "platform/units/returned_text.h"
#include "platform/units/tree_view.h"
#include "platform/window/window_registry.h"

namespace {

// The cast gives nullptr for a null widget and for one that is not a TreeView, so a wrong kind of
// handle is treated like an unknown one.
platform::TreeView* tree_of(int32_t handle) { return qobject_cast<platform::TreeView*>(platform::widget(handle)); }

// The tree when it holds the item, else nullptr.
platform::TreeView* tree_with_item(int32_t handle, int32_t index) {
    // The item getters below go through this check, so they ask the tree only about items it
    // holds.
    platform::TreeView* tree = tree_of(handle);
    return tree != nullptr && tree->has_item(index) ? tree : nullptr;
}

}  // namespace

int32_t orv_tree_clear(int32_t tree) {
    platform::TreeView* target = tree_of(tree);
    if (target == nullptr) return 0;
    target->clear();
    return 1;
}

// Any nonzero has_children counts as true. The result is whatever add_item returns, or -1 when the
// handle is not a tree.
int32_t orv_tree_add_item(int32_t tree, int32_t parent_index, const char* caption, int32_t image, int32_t value,
                          int32_t has_children) {
    platform::TreeView* target = tree_of(tree);
    if (target == nullptr) return -1;
    return target->add_item(parent_index, platform::from_gbk(caption), image, value, has_children != 0);
}

int32_t orv_tree_delete_children(int32_t tree, int32_t index) {
    platform::TreeView* target = tree_of(tree);
    // 0 covers both a bad handle and a refusal by the tree itself.
    return target != nullptr && target->delete_children(index) ? 1 : 0;
}

int32_t orv_tree_item_count(int32_t tree) {
    const platform::TreeView* target = tree_of(tree);
    // -1 tells a bad handle from an empty tree, which gives 0.
    return target != nullptr ? target->item_count() : -1;
}

int32_t orv_tree_item_value(int32_t tree, int32_t index) {
    const platform::TreeView* target = tree_with_item(tree, index);
    // A 0 may also be an item's real value, so it does not by itself show that the item is
    // missing.
    return target != nullptr ? target->item_value(index) : 0;
}

int32_t orv_tree_item_image(int32_t tree, int32_t index) {
    const platform::TreeView* target = tree_with_item(tree, index);
    return target != nullptr ? target->item_image(index) : -1;
}

int32_t orv_tree_item_has_children(int32_t tree, int32_t index) {
    const platform::TreeView* target = tree_with_item(tree, index);
    return target != nullptr && target->item_has_children(index) ? 1 : 0;
}

int32_t orv_tree_item_expanded(int32_t tree, int32_t index) {
    const platform::TreeView* target = tree_with_item(tree, index);
    return target != nullptr && target->item_expanded(index) ? 1 : 0;
}

int32_t orv_tree_item_parent(int32_t tree, int32_t index) {
    const platform::TreeView* target = tree_with_item(tree, index);
    return target != nullptr ? target->item_parent(index) : -1;
}

const char* orv_tree_item_text(int32_t tree, int32_t index) {
    // One store per thread, living until the thread ends. Asking for another item of the same tree
    // replaces the earlier text, so a caller needing two must copy the first. Texts of other trees
    // keep their pointers, because the map does not move its elements when it grows.
    thread_local platform::ReturnedTexts texts;
    const platform::TreeView* target = tree_with_item(tree, index);
    // A missing item gives nullptr and adds no entry to the store, leaving the last text returned
    // for this tree intact.
    return target != nullptr ? texts.keep(tree, target->item_text(index)) : nullptr;
}

int32_t orv_tree_selected(int32_t tree) {
    const platform::TreeView* target = tree_of(tree);
    return target != nullptr ? target->selected_index() : -1;
}

int32_t orv_tree_select(int32_t tree, int32_t index) {
    platform::TreeView* target = tree_of(tree);
    // The index goes to select_index unchecked by has_item, so the tree decides which values it
    // accepts.
    return target != nullptr && target->select_index(index) ? 1 : 0;
}
