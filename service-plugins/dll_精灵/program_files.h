#pragma once
// The plug-in and module files of the program and what each says of its version: the files the Shell
// loads itself, and those the menu (sys_menu.对应文件) and internal_functions name.
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

enum class FileState { present, missing, cannot_load, no_version };

struct ProgramFile {
    QString file;  // as the Shell or the table names it
    QString use;   // 主程序插件 or 菜单模块
    FileState state = FileState::missing;
    QString version;  // the version, for a present file
    QString detail;   // the whole version text, or why the file cannot be loaded
};

// The plug-in files the Shell itself loads from the program directory.
const QStringList& shell_plugin_files();

// The module files the menu and internal_functions name (bare file names only, each once); nullopt
// when the read fails.
std::optional<QStringList> menu_module_files(int32_t connection);

// The version a version text gives: the value of a line "版本：…", else its first line that is not
// empty (lines separated by CR LF or LF).
QString version_of_text(const QString& text);

// Each file, letter case ignored, once, the Shell's first, with what the program directory holds of it.
QList<ProgramFile> inspect_program_files(const QStringList& plugin_files, const QStringList& module_files);
