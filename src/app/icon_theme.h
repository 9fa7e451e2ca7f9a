#pragma once
// The icons of Qt's standard dialogs and message boxes from one full icon theme. Without a desktop
// environment Qt names no theme and mixes its own built-in pictures with whatever it finds; the
// program then takes the first full-colour theme the system has installed.
#include <QString>
#include <QStringList>

namespace shell {

// The theme to use: the system's own when it names a real one that is installed, else the first of
// the preferred full-colour themes that is installed; empty when there is none (Qt's own pictures).
QString chosen_icon_theme(const QString& system_theme, const QStringList& installed_themes);

// Qt's icon theme search paths and the system's icon folders (XDG data folders), which platforms
// without a desktop theme leave out.
QStringList icon_theme_search_paths();

// The themes installed in those paths (folders with an index.theme).
QStringList installed_icon_themes();

// Sets the chosen theme, with hicolor as the fallback for icons it lacks; answers the theme used.
QString install_icon_theme();

}  // namespace shell
