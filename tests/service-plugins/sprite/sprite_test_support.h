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

using InitialSettings = int32_t(int32_t, int32_t, int32_t, const char*);
using LoadTree = int32_t(int32_t, int32_t, int32_t, int32_t, int32_t);
using ReadShortcuts = int32_t(int32_t, int32_t, const char*);
using CreateShortcut = int32_t(int32_t, int32_t, const char*, int32_t, int32_t, const char*);
using DeleteShortcut = int32_t(int32_t, int32_t, int32_t, const char*);
using RunFunction = int32_t(int32_t, const char*, const char*);
using OnlineList = const char*(int32_t, int32_t);
using EmployeeName = const char*(int32_t, const char*);
using OnlineCount = int32_t(int32_t);
using StartAssistant = int32_t(int32_t, int32_t, int32_t, const char*, const char*, const char*, const char*);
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
