/*
 * Chooses where settings and logs are read and written, from a FileLocations value gathered anew
 * on each call, so a change of environment or directory rights shows at the next call. Its
 * writable flag decides between one directory for everything and a search from the employee's own
 * file down to the program directory. The overloads taking FileLocations only join strings and ask
 * the given FileExists callback; those taking a program directory collect the real locations and
 * pass a disk check on to them. read_site_setting walks the same order key by key instead of file
 * by file.
 */
#include "platform/files/user_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/files/files.h"
#include "platform/files/ini_file.h"

namespace platform {
namespace {

const QString database_settings = QStringLiteral("sys_set.edb");

QString with_slash(QString directory) {
    if (!directory.endsWith(QLatin1Char('/'))) directory += QLatin1Char('/');
    return directory;
}

// $variable, or the home directory's default below it.
QString xdg_directory(const char* variable, const QString& home_default) {
    // An unset variable and a relative path are treated alike: both give way to the home default.
    // With XDG_CONFIG_HOME unset and the home directory /home/a the result is
    // /home/a/.config/orvanta/.
    const QString set = qEnvironmentVariable(variable);
    const QString base = QDir::isAbsolutePath(set) ? set : QDir::homePath() + QLatin1Char('/') + home_default;
    return with_slash(base) + QStringLiteral("orvanta/");
}

bool exists_on_disk(const QString& path) { return QFileInfo::exists(path); }

// A file this process may not read is there all the same: the site's settings must not give way to
// the next file because the employee lacks the right to read them.
bool present_on_disk(const QString& path) { return file_access(path) != FileAccess::missing; }

}  // namespace

FileLocations file_locations(const QString& program_directory) {
    FileLocations places;
    places.program_directory = with_slash(program_directory);
    // A program directory that does not exist counts as not writable, so the employee's
    // directories are used then too.
    places.program_directory_writable = QFileInfo(places.program_directory).isWritable();
    places.user_settings_directory = xdg_directory("XDG_CONFIG_HOME", QStringLiteral(".config"));
    places.user_log_directory = xdg_directory("XDG_STATE_HOME", QStringLiteral(".local/state"));
    places.site_settings_directory = QStringLiteral("/etc/orvanta/");
    return places;
}

QString file_to_write(const FileLocations& places, const QString& name, UserFileKind kind) {
    if (places.program_directory_writable) return places.program_directory + name;
    return (kind == UserFileKind::log ? places.user_log_directory : places.user_settings_directory) + name;
}

QString file_to_read(const FileLocations& places, const QString& name, UserFileKind kind, const FileExists& exists) {
    const QString own = file_to_write(places, name, kind);
    // The fallback is returned without asking `exists`, so the caller must be ready for a path
    // with no file behind it. In a writable program directory both branches give the same path.
    return exists(own) ? own : places.program_directory + name;
}

QString database_settings_to_read(const FileLocations& places, const FileExists& exists) {
    const QString own = file_to_write(places, database_settings, UserFileKind::settings);
    // The writable case comes first, so a private copy never picks up the site's file, even when
    // its own is not there yet.
    if (places.program_directory_writable || exists(own)) return own;
    const QString site = places.site_settings_directory + database_settings;
    return exists(site) ? site : places.program_directory + database_settings;
}

QString file_to_write(const QString& name, UserFileKind kind, const QString& program_directory) {
    const QString path = file_to_write(file_locations(program_directory), name, kind);
    const QString directory = QFileInfo(path).absolutePath();
    // Only a directory made by this call gets the owner-only rights; an existing one keeps the
    // rights it has. The path is returned even when mkpath fails, so that failure shows when the
    // caller opens the file.
    if (!QFileInfo::exists(directory) && QDir().mkpath(directory))
        QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QString file_to_read(const QString& name, UserFileKind kind, const QString& program_directory) {
    return file_to_read(file_locations(program_directory), name, kind, exists_on_disk);
}

QString database_settings_to_read(const QString& program_directory) {
    return database_settings_to_read(file_locations(program_directory), present_on_disk);
}

QStringList site_setting_files(const FileLocations& places, const QString& name) {
    const QString program_file = places.program_directory + name;
    if (places.program_directory_writable) return {program_file};
    // The order is the priority: read_site_setting stops at the first file that holds the key.
    return {file_to_write(places, name, UserFileKind::settings), places.site_settings_directory + name, program_file};
}

QString read_site_setting(const QString& name, const QString& section, const QString& key, const QString& default_value,
                          const QString& program_directory) {
    // A value no file holds (it has a NUL) tells a missing key from an empty one.
    const QString missing(QChar(0));
    for (const QString& file : site_setting_files(file_locations(program_directory), name)) {
        // A missing file, section or key gives back the marker and the loop moves on. An entry
        // "key=" gives an empty text, which differs from the marker, so an employee can blank out
        // a value the site sets.
        const QString value = read_ini_value(file, section, key, missing);
        if (value != missing) return value;
    }
    return default_value;
}

}  // namespace platform
