#pragma once
// A built main window with the layout handlers connected, over the recording fakes, and helpers that
// make desktop panel objects from copies of the module-panel template units.
#include <gtest/gtest.h>

#include <QTest>

#include <memory>

#include "app/main_window.h"
#include "desktop/module_panel.h"
#include "fake_recorder.h"
#include "layout/layout_handlers.h"
#include "layout/panel_drag.h"
#include "platform/units/canvas.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/shape_box.h"
#include "session/main_window_design.h"
#include "session/session.h"

class LayoutWindow : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::reset();
        shell::session().run_directory = QStringLiteral(ORVANTA_FAKES_DIR "/");
        shell::session().user_record = QStringList{QStringLiteral("E001"), QStringLiteral("token")};
        window = shell::build_main_window();
        shell::set_main_window(window);
        shell::connect_layout_handlers();
        // The start-up makes the dashed frame's sides from 画板_虚线 after the handlers are connected.
        for (QPointer<platform::Canvas>& side : shell::session().dash_frame_sides)
            side = platform::copy_unit(named<platform::Canvas>("画板_虚线"));
    }

    void TearDown() override {
        shell::session().panel_windows.clear();
        shell::session().panel_slots.clear();
        shell::set_main_window(nullptr);
        delete window;
        shell::session().menu_hidden = false;
        shell::session().saved_window_state = 0;
        shell::session().saved_splitter_left = 0;
        shell::panel_drag().title_state = 0;
        shell::panel_drag().source_index = -1;
        shell::panel_drag().target_index = -1;
    }

    template <typename Kind>
    Kind* named(const char* name) const {
        return shell::main_window()->findChild<Kind*>(QString::fromUtf8(name));
    }

    // A visible (or hidden) module panel made of copies of the template units, appended to panel_slots.
    std::shared_ptr<shell::ModulePanel> add_module_panel(const QString& number, bool visible = true) {
        auto panel = std::make_shared<shell::ModulePanel>();
        auto* frame = platform::copy_unit(named<platform::ShapeBox>("外形框_复制"));
        panel->set_shape_box(frame);
        auto* left = platform::copy_unit(named<platform::PictureLabel>("标签_复制_左"));
        auto* middle = platform::copy_unit(named<platform::PictureLabel>("标签_复制_中"));
        auto* right = platform::copy_unit(named<platform::PictureLabel>("标签_复制_右"));
        panel->set_title_labels(left, middle, right);
        panel->set_list_view(platform::copy_unit(named<platform::ListView>("超级列表框_复制")));
        panel->set_title(QStringLiteral("最新") + number + QStringLiteral("："));
        panel->set_number(number);
        panel->set_visible(visible ? 1 : 0);
        for (QWidget* unit : {static_cast<QWidget*>(left), static_cast<QWidget*>(middle), static_cast<QWidget*>(right),
                              static_cast<QWidget*>(panel->list_view())})
            unit->show();
        frame->setVisible(visible);
        shell::session().panel_slots.push_back(panel);
        return panel;
    }

    QStringList slot_numbers() const {
        QStringList numbers;
        for (const auto& panel : shell::session().panel_slots) numbers << panel->number();
        return numbers;
    }

    // How often the trace call with this location code was made.
    static int traces_of(const char* code) {
        return int(
            fakes::call_lines().count(QStringLiteral("外部接口_错误报告(%1, E001, 0)").arg(QLatin1String(code))));
    }

    platform::Window* window = nullptr;
};
