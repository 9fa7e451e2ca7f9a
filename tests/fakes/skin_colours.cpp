// Fake dll_界面色.dll: colour and path getters answer what the test scripts (defaults 0 and "").
#include <orvanta_sdk.h>

#include "fake_recorder.h"

namespace {
const char dll[] = "dll_界面色.dll";
}

// __func__ is expanded inside the generated function, so each getter is recorded and scripted
// under its own exported name.
#define FAKE_COLOUR_GETTER(name) \
    ORVANTA_PLUGIN_EXPORT int32_t name() { return fakes::answer_int(dll, __func__, {}, 0); }
// The default is an empty text, not a null pointer.
#define FAKE_PATH_GETTER(name) \
    ORVANTA_PLUGIN_EXPORT const char* name() { return fakes::answer_text(dll, __func__, {}, QString()); }

// The macro chosen fixes the return type: the first four names answer integers, 取配置文件 among them,
// and the rest answer texts.
FAKE_COLOUR_GETTER(外部接口_界面色_取背景颜色)
FAKE_COLOUR_GETTER(外部接口_界面色_取边框颜色)
FAKE_COLOUR_GETTER(外部接口_界面色_取组件背景色)
FAKE_COLOUR_GETTER(外部接口_界面色_取配置文件)
FAKE_PATH_GETTER(外部接口_界面色_取主窗口图片)
FAKE_PATH_GETTER(外部接口_界面色_取主程序正常按钮图片)
FAKE_PATH_GETTER(外部接口_界面色_取主程序点燃按钮图片)
FAKE_PATH_GETTER(外部接口_界面色_取主程序正常小按钮图片)
FAKE_PATH_GETTER(外部接口_界面色_取主程序点燃小按钮图片)
FAKE_PATH_GETTER(外部接口_界面色_取隐藏图片)
FAKE_PATH_GETTER(外部接口_界面色_取标签左边图片)
FAKE_PATH_GETTER(外部接口_界面色_取标签中间图片)
FAKE_PATH_GETTER(外部接口_界面色_取标签右边图片)
FAKE_PATH_GETTER(外部接口_界面色_取树型框大图片图片组)
FAKE_PATH_GETTER(外部接口_界面色_取树型框小图片图片组)
FAKE_PATH_GETTER(外部接口_界面色_取超级按钮图片组)
