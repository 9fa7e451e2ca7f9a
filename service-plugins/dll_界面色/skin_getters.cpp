// dll_界面色.dll: answers the current skin's colours and file paths from css.ini (the employee's own, else the
// program directory's). The file is read when 外部接口_界面色_取配置文件 is called (or at the first getter call
// before that); the getters answer from what was read.
#include <orvanta_sdk.h>

#include "common/plugin_version.h"
#include "platform/files/files.h"
#include "platform/files/user_files.h"
#include "skin_values.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")

namespace {

bool loaded = false;
SkinValues skin;

void load_skin() {
    const QString directory = platform::program_directory();
    skin = read_skin_values(platform::file_to_read(QStringLiteral("css.ini")), directory);
    loaded = true;
}

const SkinValues& current_skin() {
    if (!loaded) load_skin();
    return skin;
}

int32_t colour(const char* key) { return current_skin().colours.value(QString::fromUtf8(key), 0); }

// The path stays valid until the file is read again.
const char* path(const char* key) {
    const QHash<QString, QByteArray>& paths = current_skin().paths;
    const auto found = paths.constFind(QString::fromUtf8(key));
    return found != paths.constEnd() ? found->constData() : "";
}

}  // namespace

// 1 when css.ini and its current style were read, else 0 (every getter then answers 0 or "").
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_界面色_取配置文件() {
    load_skin();
    return skin.read ? 1 : 0;
}

#define SKIN_COLOUR_GETTER(name, key) \
    ORVANTA_PLUGIN_EXPORT int32_t name() { return colour(key); }
#define SKIN_PATH_GETTER(name, key) \
    ORVANTA_PLUGIN_EXPORT const char* name() { return path(key); }

SKIN_COLOUR_GETTER(外部接口_界面色_取背景颜色, "背景颜色")
SKIN_COLOUR_GETTER(外部接口_界面色_取边框颜色, "边框颜色")
SKIN_COLOUR_GETTER(外部接口_界面色_取组件背景色, "组件背景色")
SKIN_PATH_GETTER(外部接口_界面色_取主窗口图片, "主窗口图片")
SKIN_PATH_GETTER(外部接口_界面色_取主程序正常按钮图片, "主程序正常")
SKIN_PATH_GETTER(外部接口_界面色_取主程序点燃按钮图片, "主程序点燃")
SKIN_PATH_GETTER(外部接口_界面色_取主程序正常小按钮图片, "小主程序正常")
SKIN_PATH_GETTER(外部接口_界面色_取主程序点燃小按钮图片, "小主程序点燃")
SKIN_PATH_GETTER(外部接口_界面色_取隐藏图片, "隐藏图片")
SKIN_PATH_GETTER(外部接口_界面色_取标签左边图片, "标签左边图片")
SKIN_PATH_GETTER(外部接口_界面色_取标签中间图片, "标签中间图片")
SKIN_PATH_GETTER(外部接口_界面色_取标签右边图片, "标签右边图片")
SKIN_PATH_GETTER(外部接口_界面色_取树型框大图片图片组, "树型框大图片")
SKIN_PATH_GETTER(外部接口_界面色_取树型框小图片图片组, "树型框小图片")
SKIN_PATH_GETTER(外部接口_界面色_取超级按钮图片组, "超级按钮")
