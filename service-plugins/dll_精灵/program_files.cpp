/*
 * Finds out for each plug-in and module file whether it is there, can be loaded and states a
 * version. The names come from a fixed list and from two database tables, and
 * inspect_program_files merges them into one result without repeats. Each file is loaded, asked
 * for its version text through an exported function and freed again. The version is then picked
 * out of that text, while the whole text is kept as the detail.
 */
#include "program_files.h"

#include <orvanta_sdk.h>

#include <QSet>

#include "internal_function_table.h"
#include "platform/files/files.h"
#include "platform/library/library.h"
#include "platform/mysql/row_reader.h"
#include "platform/text/gbk.h"

using platform::mysql::RowReader;

namespace {

// The version text of a loaded library: a module's 系统接口_取版本信息, else a service plug-in's
// orvanta_plugin_version; "" when it has neither or answers nothing.
QString version_text_of(int32_t library) {
    // The first export found decides: if it returns null, the answer is empty and the second name
    // is not tried.
    for (const QString& name : {QStringLiteral("系统接口_取版本信息"), QStringLiteral("orvanta_plugin_version")}) {
        const platform::LibrarySymbol symbol = platform::library_symbol(library, name);
        if (symbol.address == nullptr) continue;
        const char* text = reinterpret_cast<orvanta_module_version_fn*>(symbol.address)();
        // The text is converted while the library is still loaded; inspect frees it afterwards,
        // and a pointer into it would then be invalid.
        return text != nullptr ? platform::from_gbk(text).trimmed() : QString();
    }
    return QString();
}

// Starts as missing and moves on step by step. The detail holds the loader's error when loading
// fails, otherwise the version text.
ProgramFile inspect(const QString& file, const QString& use) {
    ProgramFile found{file, use, FileState::missing, QString(), QString()};
    const QString path = platform::program_directory() + file;
    if (!platform::file_exists(path)) return found;
    const platform::LoadedLibrary library = platform::load_library(path);
    if (library.handle <= 0) {
        found.state = FileState::cannot_load;
        found.detail = library.error.detail;
        return found;
    }
    found.detail = version_text_of(library.handle);
    platform::free_library(library.handle);
    found.version = version_of_text(found.detail);
    // Empty when the library has neither export, or when its answer is null or blank.
    found.state = found.version.isEmpty() ? FileState::no_version : FileState::present;
    return found;
}

}  // namespace

// Built on the first call and shared afterwards, so the returned reference stays valid.
const QStringList& shell_plugin_files() {
    static const QStringList files{
        QStringLiteral("连接数据库.dll"),   QStringLiteral("dll_公共接口.dll"),   QStringLiteral("dll_基本接口.dll"),
        QStringLiteral("欢迎登录.dll"),     QStringLiteral("dll_界面色.dll"),     QStringLiteral("dll_精灵.dll"),
        QStringLiteral("dll_精灵窗口.dll"), QStringLiteral("choose.dll"),         QStringLiteral("dll_关于.dll"),
        QStringLiteral("DLL_日程提醒.dll"), QStringLiteral("dll_短消息提醒.dll"), QStringLiteral("DLL_短消息.dll"),
        QStringLiteral("DLL_邮件.dll"),
    };
    return files;
}

// The union merges names that both tables hold.
std::optional<QStringList> menu_module_files(int32_t connection) {
    RowReader rows(connection,
                   QStringLiteral("select `对应文件` as file from sys_menu where `对应文件` <> '' "
                                  "union select module_file from internal_functions where module_file <> '' "
                                  "order by file"));
    if (!rows.valid()) return std::nullopt;
    QStringList files;
    for (; rows.on_row(); rows.next_row()) {
        const QString file = rows.text(QStringLiteral("file")).trimmed();
        // A name that fails this check is left out without a message; only a failed query gives
        // nullopt.
        if (is_module_file_name(file)) files << file;
    }
    return files;
}

// For "Tool\r\n版本：2.0\r\n" the first line is kept as a fallback, the second matches and gives
// "2.0". Trimming each line removes the CR left by splitting at LF.
QString version_of_text(const QString& text) {
    QString first;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        // 版本： is three characters long, with the full-width colon; a line with an ASCII colon does
        // not match.
        if (line.startsWith(QStringLiteral("版本："))) return line.mid(3).trimmed();
        if (first.isEmpty()) first = line;
    }
    return first;
}

QList<ProgramFile> inspect_program_files(const QStringList& plugin_files, const QStringList& module_files) {
    QList<ProgramFile> files;
    QSet<QString> seen;
    // The first mention of a file decides its use, so one named in both lists is reported as 主程序插件
    // and loaded only once.
    const auto add = [&](const QString& file, const QString& use) {
        if (seen.contains(file.toLower())) return;
        seen.insert(file.toLower());
        files << inspect(file, use);
    };
    for (const QString& file : plugin_files) add(file, QStringLiteral("主程序插件"));
    for (const QString& file : module_files) add(file, QStringLiteral("菜单模块"));
    return files;
}
