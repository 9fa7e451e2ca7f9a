#pragma once
// Where the files of the person running the program live. A program directory its user may write to
// (a build tree, a private copy) keeps every file, as it always has. An installed program directory is
// shared and read-only to the employees: then each employee's settings go to his own configuration
// directory ($XDG_CONFIG_HOME/orvanta, by default ~/.config/orvanta) and his logs to his own state
// directory ($XDG_STATE_HOME/orvanta, ~/.local/state/orvanta), and reading looks there first and falls
// back to the program directory, which holds the site's defaults. The database settings and the keys
// the site sets may also come from the site's directory /etc/orvanta, below the employee's own file.
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/files/files.h"

namespace platform {

enum class UserFileKind { settings, log };

struct FileLocations {
    QString program_directory;  // each ends with "/"
    bool program_directory_writable = true;
    QString user_settings_directory;
    QString user_log_directory;
    QString site_settings_directory;
};

// The locations for a program running from that directory.
FileLocations file_locations(const QString& program_directory);

using FileExists = std::function<bool(const QString& path)>;

// Where a file of that name is written.
QString file_to_write(const FileLocations& places, const QString& name, UserFileKind kind);
// Where a file of that name is read: the one written when it exists, else the program directory's.
QString file_to_read(const FileLocations& places, const QString& name, UserFileKind kind, const FileExists& exists);
// The database settings sys_set.edb to read: the employee's own, else the site's, else the program
// directory's (a writable program directory: always its own). A file that exists but may not be read
// is still the one to read: the caller tells the employee so.
QString database_settings_to_read(const FileLocations& places, const FileExists& exists);

// The same for a program running from `program_directory` (by default this process's);
// file_to_write makes the employee's directory (owner only) when it is needed.
QString file_to_write(const QString& name, UserFileKind kind = UserFileKind::settings,
                      const QString& program_directory = platform::program_directory());
QString file_to_read(const QString& name, UserFileKind kind = UserFileKind::settings,
                     const QString& program_directory = platform::program_directory());
QString database_settings_to_read(const QString& program_directory = platform::program_directory());

// The files that may hold a key the site sets (the message server's address, tracing), the first one
// holding the key wins: a writable program directory's file alone; else the employee's own, the site's
// directory's (/etc/orvanta, where an administrator keeps an installed program's settings), then the
// program directory's.
QStringList site_setting_files(const FileLocations& places, const QString& name);

// A key of a settings file the site sets, read through site_setting_files.
QString read_site_setting(const QString& name, const QString& section, const QString& key,
                          const QString& default_value = QString(),
                          const QString& program_directory = platform::program_directory());

}  // namespace platform
