/*
 * Holds the ordered table of style keys and their default values. The theme export walks it once
 * per export, reading each name as a column of the theme row and writing the entries in this
 * order. A new entry therefore needs a matching column as well, because the export gives up on the
 * first name it cannot read.
 */
#include "skin/skin_keys.h"

namespace shell {
namespace {

// Builds an entry that has a default. Both texts are decoded as UTF-8, so the literals must reach
// the program in that encoding for the Chinese names to match the column names.
SkinKey key(const char* name, const char* default_value) {
    return {QString::fromUtf8(name), QString::fromUtf8(default_value), true};
}

}  // namespace

const std::vector<SkinKey>& skin_keys() {
    static const std::vector<SkinKey> keys{
        key("背景颜色", "16509639"),
        key("边框颜色", "13601024"),
        key("图片路径", "style\\1\\"),
        key("主窗口图片", "top.jpg"),
        key("子窗口图片", "top1.jpg"),
        key("标签左边图片", "zb.jpg"),
        key("标签右边图片", "yb.jpg"),
        key("标签中间图片", "zj.jpg"),
        key("隐藏图片", "yc.jpg"),
        key("显示图片", "xs.jpg"),
        key("选择夹_底色", "16703403"),
        key("选择夹_边框颜色", "8421504"),
        key("组件背景色", "16771289"),
        key("超级按钮", "超级按钮图片组.eil"),
        key("程序树型框", "程序树型框图片组.eil"),
        key("工具条", "工具条图片组.eil"),
        key("树型框大图片", "树型框大图片组.eil"),
        key("树型框小图片", "树型框小图片组.eil"),
        key("精灵图片", "jl.gif"),
        key("精灵按钮正常图片", "精灵按钮正常图片.eil"),
        key("精灵按钮按下图片", "精灵按钮按下图片.eil"),
        key("图形按钮图片", "图形按钮图片组.eil"),
        key("计算器小超级按钮", "计算器小按钮.eil"),
        key("计算器大超级按钮", "计算器大按钮.eil"),
        key("个性设置球星", "个性设置球星.eil"),
        key("个性设置女", "个性设置女.eil"),
        key("个性设置男", "个性设置男.eil"),
        key("主程序正常", "主程序正常.gif"),
        key("主程序点燃", "主程序点燃.gif"),
        key("主程序禁止", "主程序禁止.gif"),
        key("小主程序正常", "小主程序正常.gif"),
        key("小主程序点燃", "小主程序点燃.gif"),
        key("小主程序禁止", "小主程序禁止.gif"),
        key("大主程序正常", "大主程序正常.gif"),
        key("大主程序点燃", "大主程序点燃.gif"),
        key("大主程序禁止", "大主程序禁止.gif"),
        key("最小化正常图片", "最小化正常.gif"),
        key("最小化点燃图片", "最小化点燃.gif"),
        key("最小化禁止图片", "最小化禁止.gif"),
        key("最大化正常图片", "最大化正常.gif"),
        key("最大化点燃图片", "最大化点燃.gif"),
        key("最大化禁止图片", "最大化禁止.gif"),
        key("恢复正常图片", "恢正常.gif"),
        key("恢复点燃图片", "恢点燃.gif"),
        key("恢复禁止图片", "恢禁止.gif"),
        key("提醒主程序正常", "提醒主程序正常.gif"),
        key("提醒主程序点燃", "提醒主程序点燃.gif"),
        key("提醒主程序禁止", "提醒主程序禁止.gif"),
        key("最小化按下图片", "最小化按下.gif"),
        key("最大化按下图片", "最大化按下.gif"),
        key("恢复按下图片", "恢按下.gif"),
        {QStringLiteral("启动窗口图片"), QString(), false},
    };
    return keys;
}

}  // namespace shell
