/*
 * Fetches a menu row's work path and carries one out, either as a numbered call into a plug-in or
 * as a desktop open. Neither runner tests for the "@" prefix, so names_internal_function has to be
 * asked first. run_internal_function takes the number already parsed; nothing here cuts it out of
 * the path.
 */
#include "menu_entry.h"

#include <orvanta_sdk.h>

#include "platform/files/files.h"
#include "platform/mysql/row_reader.h"
#include "platform/system/process.h"
#include "platform/text/gbk.h"

using platform::mysql::RowReader;

std::optional<QString> menu_entry_work_path(int32_t connection, int32_t menu_id) {
    const RowReader rows(connection, QStringLiteral("select `工作路径` from sys_menu where id=%1").arg(menu_id));
    QString work_path;
    if (!rows.read(QStringLiteral("工作路径"), work_path)) return std::nullopt;
    return work_path;
}

bool names_internal_function(const QString& work_path) { return work_path.startsWith(QLatin1Char('@')); }

bool run_internal_function(int32_t connection, int32_t number, const QString& employee) {
    const int32_t module = LoadLibraryA(platform::to_gbk(QStringLiteral("dll_精灵.dll")).constData());
    if (module <= 0) return false;
    auto* drive = reinterpret_cast<orvanta_run_internal_function_fn*>(
        GetProcAddress(module, platform::to_gbk(QStringLiteral("外部接口_精灵_事件驱动")).constData()));
    if (drive != nullptr)
        drive(connection, QByteArray::number(number).constData(), platform::to_gbk(employee).constData());
    // The plug-in's call has returned by now, so the library can go. After this, drive is only
    // compared with null, never called.
    FreeLibrary(module);
    return drive != nullptr;
}

bool open_work_path(const QString& work_path) {
    QString reason;
    if (platform::shell_open(work_path, platform::program_directory(), &reason)) return true;
    qWarning("dll_精灵窗口: cannot open %s: %s", qUtf8Printable(work_path), qUtf8Printable(reason));
    return false;
}
