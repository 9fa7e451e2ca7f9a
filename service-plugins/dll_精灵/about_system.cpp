#include "about_system.h"

#include <orvanta_sdk.h>

#include <QString>

#include "platform/files/files.h"
#include "platform/library/library.h"
#include "platform/text/gbk.h"
#include "platform/window/message_box.h"

namespace {

const QString about_dll = QStringLiteral("dll_关于.dll");
const QString common_interface_dll = QStringLiteral("dll_公共接口.dll");

// The product title from dll_公共接口.dll; "" when it cannot be asked.
QString product_title(int32_t connection) {
    const platform::LoadedLibrary library = platform::load_library(common_interface_dll);
    if (library.handle <= 0) return QString();
    QString title;
    if (auto* ask = reinterpret_cast<orvanta_main_title_fn*>(
            platform::library_symbol(library.handle, QStringLiteral("外部接口_取主标题")).address)) {
        const char* text = ask(connection);
        if (text != nullptr) title = platform::from_gbk(text);
    }
    platform::free_library(library.handle);
    return title;
}

}  // namespace

void show_about_system(int32_t connection, QWidget* parent) {
    const platform::LoadedLibrary library = platform::file_exists(platform::program_directory() + about_dll)
                                                ? platform::load_library(about_dll)
                                                : platform::LoadedLibrary{};
    auto* about = library.handle > 0
                      ? reinterpret_cast<orvanta_about_fn*>(
                            platform::library_symbol(library.handle, QStringLiteral("外部接口_关于")).address)
                      : nullptr;
    if (about == nullptr) {
        qWarning("dll_精灵: 关于本系统: %s cannot be used: %s", qUtf8Printable(about_dll),
                 qUtf8Printable(library.error.detail));
        if (library.handle > 0) platform::free_library(library.handle);
        platform::message_box(parent, QStringLiteral("“关于本系统”所需的 %1 没有安装，请与管理员联系。").arg(about_dll),
                              QStringLiteral("提示"), platform::MessageIcon::information, platform::MessageButtons::ok);
        return;
    }
    QString title = product_title(connection);
    if (title.isEmpty() || title == QStringLiteral("{wrong}")) title = QStringLiteral("Orvanta");
    about(connection, platform::to_gbk(title).constData(), 0);
    platform::free_library(library.handle);
}
