#pragma once
// The main window over a fresh database and the recording fakes, with the menu handlers connected
// and the menu state of a new run.
#include <QMenu>

#include <memory>

#include "app/main_window.h"
#include "db/db_fixture.h"
#include "menu/menu_handlers.h"
#include "menu/module_tree.h"
#include "menu/open_entry.h"
#include "platform/units/tab_control.h"
#include "platform/units/tree_view.h"
#include "platform/window/window_registry.h"
#include "session/main_window_design.h"
#include "session/session.h"

class MenuFixture : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        window.reset(shell::build_main_window());
        shell::set_main_window(window.get());
        shell::connect_menu_handlers();
        shell::session().tree_load_flag = 1;
        shell::session().menu_root_id = 0;
        shell::tree_guards().expanding = false;
        shell::tree_guards().opening = false;
        shell::session().refresh_interval = 60000;
        shell::session().menu_bar_ids.clear();
        shell::session().menu_bar_names.clear();
        shell::session().menu_bar_images.clear();
        shell::session().menu_bar_starts.clear();
        shell::session().menu_bar_widths.clear();
    }

    void TearDown() override {
        shell::set_main_window(nullptr);
        window.reset();
    }

    platform::TreeView* tree() const { return shell::units().树型框_主菜单; }
    int32_t tree_handle() const { return platform::window_handle(tree()); }
    platform::TabControl* tabs() const { return shell::units().选择夹1; }
    QMenu* shortcut_menu() const { return shell::units().快捷; }

    // The arguments of every tree-loading call after the connection and tree handle:
    // "item index, mode or root, flag".
    QStringList tree_loads() const {
        QStringList loads;
        for (const fakes::Call& call : fakes::calls_of(QStringLiteral("外部接口_精灵_载入树型框"))) {
            EXPECT_EQ(call.arguments.at(0), QString::number(shell::session().connection_handle));
            EXPECT_EQ(call.arguments.at(1), QString::number(tree_handle()));
            loads << call.arguments.mid(2).join(QStringLiteral(", "));
        }
        return loads;
    }

    // Codes of the trace calls made so far, in order.
    static QStringList traces() {
        QStringList codes;
        for (const fakes::Call& call : fakes::calls_of(QStringLiteral("外部接口_错误报告")))
            codes << call.arguments.at(0);
        return codes;
    }

    std::unique_ptr<platform::Window> window;
};
