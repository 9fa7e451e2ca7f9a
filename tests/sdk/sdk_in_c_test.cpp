/*
 * Loads a plug-in compiled as C and lets it fill a real list view through the SDK's handle-based
 * functions.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/library/library.h"
#include "platform/text/gbk.h"
#include "platform/units/list_view.h"
#include "platform/window/window_registry.h"

TEST(SdkInC, APluginWrittenInCFillsAListView) {
    const platform::LoadedLibrary plugin =
        platform::load_library(QStringLiteral(ORVANTA_SDK_FIXTURE_DIR "/c_plugin.dll"));
    ASSERT_GT(plugin.handle, 0) << qPrintable(plugin.error.detail);
    using AddRow = int32_t(int32_t, const char*, int32_t);
    using RowCount = int32_t(int32_t);
    // The casts must match the C definitions exactly, since an exported symbol carries no type to
    // check.
    auto* add_row = reinterpret_cast<AddRow*>(platform::library_symbol(plugin.handle, "c_plugin_add_row").address);
    auto* row_count =
        reinterpret_cast<RowCount*>(platform::library_symbol(plugin.handle, "c_plugin_row_count").address);
    ASSERT_NE(add_row, nullptr);
    ASSERT_NE(row_count, nullptr);

    QWidget window;
    // The parent window owns the list and deletes it.
    auto* list = new platform::ListView(QStringLiteral("超级列表框_复制"), &window);
    const int32_t handle = platform::window_handle(list);
    // The answer 0 is the index of the first row; failure would be -1.
    EXPECT_EQ(add_row(handle, platform::to_gbk(QStringLiteral("城东花园 3室2厅")).constData(), 42), 0);
    EXPECT_EQ(row_count(handle), 1);
    EXPECT_EQ(list->item_value(0), 42);
    // A handle that names no list is refused.
    EXPECT_EQ(add_row(0, "x", 1), -1);
    EXPECT_EQ(row_count(0), -1);
}
