#include "skin_values.h"

#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "platform/text/gbk.h"

namespace {

const char* const skin_colour_keys[] = {"背景颜色", "边框颜色", "组件背景色"};
const char* const skin_file_keys[] = {"主窗口图片",   "主程序正常",   "主程序点燃",   "小主程序正常",
                                      "小主程序点燃", "隐藏图片",     "标签左边图片", "标签中间图片",
                                      "标签右边图片", "树型框大图片", "树型框小图片", "超级按钮"};

int32_t colour_value(const QString& text) {
    bool number = false;
    const int32_t colour = text.trimmed().toInt(&number);
    return number ? colour : 0;
}

// "" for a missing file name; the folder gets a separator when it lacks one.
QByteArray file_path(const QString& program_directory, QString folder, const QString& file_name) {
    if (file_name.isEmpty()) return QByteArray();
    folder = platform::normalise_path(folder);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return platform::to_gbk(platform::resolve_path(program_directory + folder + platform::normalise_path(file_name)));
}

}  // namespace

SkinValues read_skin_values(const QString& css_ini, const QString& program_directory) {
    SkinValues skin;
    if (!platform::file_exists(css_ini)) return skin;
    const QString style_list = QStringLiteral("风格");
    const QString style_number = platform::read_ini_value(css_ini, style_list, QStringLiteral("当前风格")).trimmed();
    const QString section =
        style_number.isEmpty() ? QString() : platform::read_ini_value(css_ini, style_list, style_number).trimmed();
    if (section.isEmpty()) return skin;

    skin.read = true;
    for (const char* key : skin_colour_keys)
        skin.colours.insert(QString::fromUtf8(key),
                            colour_value(platform::read_ini_value(css_ini, section, QString::fromUtf8(key))));
    const QString folder = platform::read_ini_value(css_ini, section, QStringLiteral("图片路径")).trimmed();
    for (const char* key : skin_file_keys)
        skin.paths.insert(QString::fromUtf8(key),
                          file_path(program_directory, folder,
                                    platform::read_ini_value(css_ini, section, QString::fromUtf8(key)).trimmed()));
    return skin;
}
