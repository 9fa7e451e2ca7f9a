#pragma once
// What the sprite plug-in tests share: the plug-ins' files and export signatures, and a fresh demo
// database with a connection for each test.
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QByteArray>
#include <QString>

#include <ostream>

#include "../plugin_functions.h"
#include "platform/text/gbk.h"
#include "support/test_database.h"

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace sprite_tests {

inline constexpr char sprite_dll[] = "dll_精灵.dll";
inline constexpr char window_dll[] = "dll_精灵窗口.dll";

using InitialSettings = orvanta_assistant_initial_settings_fn;
using LoadTree = orvanta_load_tree_fn;
using ReadShortcuts = orvanta_read_shortcuts_fn;
using CreateShortcut = orvanta_create_shortcut_fn;
using DeleteShortcut = orvanta_delete_shortcut_fn;
using RunFunction = orvanta_run_internal_function_fn;
using OnlineList = orvanta_online_list_fn;
using EmployeeName = orvanta_employee_name_fn;
using OnlineCount = orvanta_online_count_fn;
using StartAssistant = orvanta_start_assistant_window_fn;
using NoArguments = int32_t();

template <typename Function>
Function* sprite_function(const char* name) {
    return service_plugin_tests::plugin_function<Function>(sprite_dll, name);
}

template <typename Function>
Function* window_function(const char* name) {
    return service_plugin_tests::plugin_function<Function>(window_dll, name);
}

inline QByteArray gbk(const QString& text) { return platform::to_gbk(text); }

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        connection = database.connect();
        ASSERT_GT(connection, 0);
    }
    void TearDown() override { orv_mysql_close(connection); }

    // Runs internal function `number` for the employee, as the Shell does for a menu entry "@" + number.
    int32_t run(const char* number, const QString& employee) {
        return sprite_function<RunFunction>("外部接口_精灵_事件驱动")(connection, number, gbk(employee).constData());
    }

    // Sets up the plug-in's session for the employee, as the Shell does after login.
    void start_session(const QString& employee, int32_t main_window = 0, int32_t callback_label = 0) {
        ASSERT_EQ(sprite_function<InitialSettings>("外部接口_初始设置")(connection, main_window, callback_label,
                                                                        gbk(employee).constData()),
                  1);
    }

    test_support::TestDatabase database;
    int32_t connection = 0;
};

}  // namespace sprite_tests
