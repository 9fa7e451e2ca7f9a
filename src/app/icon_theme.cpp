/*
 * Picks an icon theme from those installed and hands it to Qt. install_icon_theme gathers the
 * theme names found in the search paths, lets chosen_icon_theme decide, and then sets paths, theme
 * and fallback. When no theme qualifies, Qt's settings stay untouched.
 */
#include "app/icon_theme.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>

namespace shell {
namespace {

// Full-colour themes whose pictures suit the widget style, best first.
const QStringList preferred_themes = {QStringLiteral("breeze"), QStringLiteral("Adwaita"), QStringLiteral("oxygen"),
                                      QStringLiteral("Tango")};
// The base theme every theme falls back to: it names no standard dialog icons of its own.
const QString base_theme = QStringLiteral("hicolor");

}  // namespace

QString chosen_icon_theme(const QString& system_theme, const QStringList& installed_themes) {
    // hicolor counts as no choice. With "hicolor" as the system theme and Tango and Adwaita
    // installed, the answer is Adwaita, because the preferred order decides and not the installed
    // one.
    if (!system_theme.isEmpty() && system_theme != base_theme && installed_themes.contains(system_theme))
        return system_theme;
    for (const QString& theme : preferred_themes) {
        if (installed_themes.contains(theme)) return theme;
    }
    return QString();
}

QStringList icon_theme_search_paths() {
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList system_paths = QStandardPaths::locateAll(
        QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory);
    // Qt's own paths keep their place at the front; folders it does not list yet are added behind
    // them.
    for (const QString& path : system_paths) {
        if (!paths.contains(path)) paths << path;
    }
    return paths;
}

QStringList installed_icon_themes() {
    QStringList themes;
    for (const QString& path : icon_theme_search_paths()) {
        const QDir folder(path);
        for (const QString& theme : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // A theme can lie in several search paths, for example a user's and the system's, and
            // is listed once.
            if (QFileInfo::exists(folder.filePath(theme + QStringLiteral("/index.theme"))) && !themes.contains(theme))
                themes << theme;
        }
    }
    return themes;
}

QString install_icon_theme() {
    const QString theme = chosen_icon_theme(QIcon::themeName(), installed_icon_themes());
    if (theme.isEmpty()) return QString();
    // The theme was found through the extended list, so Qt needs the same list to load it from a
    // folder its own paths lack.
    QIcon::setThemeSearchPaths(icon_theme_search_paths());
    QIcon::setThemeName(theme);
    QIcon::setFallbackThemeName(base_theme);
    return theme;
}

}  // namespace shell
