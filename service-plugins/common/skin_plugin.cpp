/*
 * Asks the skin plug-in for file names and colours and paints a window with them. Each request
 * loads the plug-in through a short-lived SkinPlugin object, which releases it again on
 * destruction. Results are therefore copied into Qt values before that object goes out of scope.
 */
#include "skin_plugin.h"

#include <orvanta_sdk.h>

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <optional>

#include "platform/text/gbk.h"
#include "platform/units/colour.h"

namespace {

// The skin plug-in loaded for the lifetime of one object.
class SkinPlugin {
public:
    SkinPlugin() : module_(LoadLibraryA(platform::to_gbk(QStringLiteral("dll_界面色.dll")).constData())) {}
    ~SkinPlugin() {
        if (module_ > 0) FreeLibrary(module_);
    }
    // A copy would free the same module handle a second time.
    SkinPlugin(const SkinPlugin&) = delete;
    SkinPlugin& operator=(const SkinPlugin&) = delete;

    template <typename Function>
    Function* function(const char* name) const {
        // Function pointers returned here are usable only while this object lives, as the
        // destructor may unload their code.
        if (module_ <= 0) return nullptr;
        return reinterpret_cast<Function*>(
            GetProcAddress(module_, platform::to_gbk(QString::fromUtf8(name)).constData()));
    }

    std::optional<QColor> colour(const char* getter) const {
        auto* answer = function<orvanta_skin_colour_fn>(getter);
        // A missing getter gives nullopt, so that it cannot be mistaken for a colour.
        if (answer == nullptr) return std::nullopt;
        return platform::colour_from_value(answer());
    }

private:
    int32_t module_;
};

struct SkinColours {
    QColor background;
    QColor component_background;
};

// nullopt when the skin plug-in is missing or found no current style.
std::optional<SkinColours> current_skin_colours() {
    // Stays alive through the whole function, so the configuration read and both colour getters
    // run in one load of the plug-in.
    const SkinPlugin skin;
    auto* read_file = skin.function<orvanta_skin_read_file_fn>("外部接口_界面色_取配置文件");
    if (read_file == nullptr || read_file() != 1) return std::nullopt;
    const std::optional<QColor> background = skin.colour("外部接口_界面色_取背景颜色");
    const std::optional<QColor> component = skin.colour("外部接口_界面色_取组件背景色");
    // All or nothing: a single colour would leave the palette half skinned.
    if (!background || !component) return std::nullopt;
    return SkinColours{*background, *component};
}

}  // namespace

QString skin_file(const char* getter) {
    const SkinPlugin skin;
    auto* path = skin.function<orvanta_skin_path_fn>(getter);
    // Copied before the plug-in may be unloaded: the text lives in it.
    return path == nullptr ? QString() : platform::from_gbk(path());
}

void apply_skin_colours(QWidget* window) {
    const std::optional<SkinColours> skin = current_skin_colours();
    if (window == nullptr || !skin) return;
    QPalette palette = window->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, skin->background);
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase})
        palette.setColor(role, skin->component_background);
    window->setPalette(palette);
    // Makes the window paint its background from the palette's Window role just set.
    window->setAutoFillBackground(true);
}
