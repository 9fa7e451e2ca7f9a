#pragma once
// Writes the pictures and image lists of skin folders into a program directory.
#include <QString>

#include "theme.h"

namespace skin_assets {

// Writes every file a theme row names into program_directory/theme.folder. False (with the reason on
// standard error) when a file cannot be encoded or written.
bool write_skin_folder(const QString& program_directory, const Theme& theme);

// Writes style/启动界面.gif, the login dialog's picture, in the colours of theme.
bool write_login_picture(const QString& program_directory, const Theme& theme);

}  // namespace skin_assets
