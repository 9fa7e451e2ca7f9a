#pragma once
// Files in the program directory and beside it. Paths may be built with "\" and with any letter case:
// every function here normalises "\" to "/" and matches names case-insensitively where the exact
// name does not exist, so "DLL_日程提醒.dll" finds "dll_日程提醒.dll".
#include <QByteArray>
#include <QString>

namespace platform {

// Directory of the running executable, ending with "/".
QString program_directory();

// Every "\" becomes "/".
QString normalise_path(const QString& path);

// The existing path that `path` names when letter case is ignored. Each component is taken as written
// when it exists, else the first entry of its directory (in name order) that equals it ignoring case.
// From the first component that matches nothing on, the rest of the path is kept as written.
QString resolve_path(const QString& path);

// True for an existing file or directory, letter case ignored.
bool file_exists(const QString& path);

// Whether this process may read the file. A file whose permissions (or those of a directory on its
// way) keep this process out is unreadable: it may exist, and another file must not stand in for it.
enum class FileAccess { missing, readable, unreadable };
FileAccess file_access(const QString& path);

// The whole file; an empty array and false in `ok` when it cannot be read.
QByteArray read_file(const QString& path, bool* ok = nullptr);

// Replaces the file's content at once (written beside it, then renamed over it), so a reader never
// sees half a file. Creates the file but no directory.
bool write_file(const QString& path, const QByteArray& content);

// False when there was no such file or it could not be removed.
bool delete_file(const QString& path);

}  // namespace platform
