#include "platform/files/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// A directory's entries, kept while its change time stays the same: the same directories are searched
// again and again (the program directory for the plug-in files on every refresh of the desktop).
struct Listing {
    struct timespec changed {};
    dev_t device = 0;
    ino_t inode = 0;
    QStringList entries;
};

const QStringList& entries_of(const QString& directory) {
    thread_local QHash<QString, Listing> listings;
    struct stat status {};
    Listing& listing = listings[directory];
    const bool known = ::stat(QFile::encodeName(directory).constData(), &status) == 0;
    if (known && status.st_ctim.tv_sec == listing.changed.tv_sec && status.st_ctim.tv_nsec == listing.changed.tv_nsec &&
        status.st_dev == listing.device && status.st_ino == listing.inode)
        return listing.entries;
    listing.entries =
        QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // A directory that cannot be examined is listed again every time.
    listing.changed = known ? status.st_ctim : timespec{};
    listing.device = known ? status.st_dev : 0;
    listing.inode = known ? status.st_ino : 0;
    return listing.entries;
}

// The entry of `directory` whose name equals `name` ignoring case, or an empty text.
QString find_entry_ignoring_case(const QString& directory, const QString& name) {
    for (const QString& entry : entries_of(directory)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    }
    return QString();
}

QString join(const QString& directory, const QString& name) {
    return directory.endsWith(QLatin1Char('/')) ? directory + name : directory + QLatin1Char('/') + name;
}

}  // namespace

QString program_directory() {
    // The kernel's link to the running executable: valid before (and without) a QCoreApplication.
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    QString directory = QFileInfo(executable).absolutePath();
    if (!directory.endsWith(QLatin1Char('/'))) directory += QLatin1Char('/');
    return directory;
}

QString normalise_path(const QString& path) {
    QString normalised = path;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return normalised;
}

QString resolve_path(const QString& path) {
    const QString normalised = normalise_path(path);
    if (normalised.isEmpty() || QFileInfo::exists(normalised)) return normalised;

    const bool absolute = normalised.startsWith(QLatin1Char('/'));
    QString resolved = absolute ? QStringLiteral("/") : QString();
    const QStringList components = normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString& component = components[i];
        const QString exact = resolved.isEmpty() ? component : join(resolved, component);
        if (component == QLatin1String(".") || component == QLatin1String("..") || QFileInfo::exists(exact)) {
            resolved = exact;
            continue;
        }
        const QString entry = find_entry_ignoring_case(resolved.isEmpty() ? QStringLiteral(".") : resolved, component);
        if (entry.isEmpty()) {
            // Nothing matches: keep the rest as written.
            QString rest = components.mid(i).join(QLatin1Char('/'));
            if (normalised.endsWith(QLatin1Char('/'))) rest += QLatin1Char('/');
            return resolved.isEmpty() ? rest : join(resolved, rest);
        }
        resolved = resolved.isEmpty() ? entry : join(resolved, entry);
    }
    if (normalised.endsWith(QLatin1Char('/')) && !resolved.endsWith(QLatin1Char('/'))) resolved += QLatin1Char('/');
    return resolved;
}

bool file_exists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(resolve_path(path)); }

FileAccess file_access(const QString& path) {
    // Opening tells what reading would meet, with this process's own rights (not those of its real user).
    const int descriptor = ::open(QFile::encodeName(resolve_path(path)).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor >= 0) {
        ::close(descriptor);
        return FileAccess::readable;
    }
    return errno == EACCES || errno == EPERM ? FileAccess::unreadable : FileAccess::missing;
}

QByteArray read_file(const QString& path, bool* ok) {
    QFile file(resolve_path(path));
    const bool opened = QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly);
    QByteArray content = opened ? file.readAll() : QByteArray();
    const bool read = opened && file.error() == QFileDevice::NoError;
    if (!read) content.clear();
    if (ok != nullptr) *ok = read;
    return content;
}

bool write_file(const QString& path, const QByteArray& content) {
    QSaveFile file(resolve_path(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool delete_file(const QString& path) {
    const QString resolved = resolve_path(path);
    return QFileInfo(resolved).isFile() && QFile::remove(resolved);
}

}  // namespace platform
