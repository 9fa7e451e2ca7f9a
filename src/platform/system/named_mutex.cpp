/*
 * Turns a mutex name into a lock file and holds an exclusive lock on it for as long as a
 * descriptor stays open. Creating opens and locks the file, then stores the descriptor in a
 * process-wide registry that gives out the handle. Testing uses a fresh descriptor of its own, and
 * closing looks the handle up in the same registry.
 */
#include "platform/system/named_mutex.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <map>
#include <mutex>

namespace platform {
namespace {

// Open-file-description locks: bound to the descriptor like flock, and unlike flock they can be
// tested (F_OFD_GETLK) without being taken.
struct flock whole_file_lock() {
    // Zero-initialised because the open-file-description commands require l_pid to be 0. A length
    // of 0 reaches to the end of the file however long it grows, so an empty file can be locked
    // too.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return lock;
}

struct Registry {
    std::mutex lock;
    std::map<int32_t, int> descriptors;  // handle -> descriptor holding the lock, -1 for opened handles
    int32_t last_handle = 0;

    // Handles count up from 1, and closing one does not free its number for reuse; 0 stays free to
    // mean failure.
    int32_t add(int descriptor) {
        const std::lock_guard guard(lock);
        descriptors[++last_handle] = descriptor;
        return last_handle;
    }
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

QString mutex_directory() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime;
    const QString fallback = QStringLiteral("/tmp/orvanta-%1").arg(getuid());
    return ensure_private_directory(fallback) ? fallback : QString();
}

bool ensure_private_directory(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat status {};
    // lstat reports on a link itself, not on its target, so a link under this name fails the
    // directory test. The mask 077 covers the permission bits of group and others.
    if (lstat(native.constData(), &status) != 0) return false;
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 077) == 0;
}

QString named_mutex_path(const QString& name) {
    const QString directory = mutex_directory();
    if (directory.isEmpty()) return QString();
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
    return directory + QStringLiteral("/orvanta-mutex-") + QString::fromLatin1(digest);
}

int32_t create_named_mutex(const QString& name) {
    const QString path = named_mutex_path(name);
    if (path.isEmpty()) return 0;
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) return 0;
    struct flock lock = whole_file_lock();
    // Returns at once when another descriptor holds the lock, even one in this process, so a
    // second create of a held name yields 0.
    if (fcntl(descriptor, F_OFD_SETLK, &lock) != 0) {
        close(descriptor);
        return 0;
    }
    return registry().add(descriptor);
}

bool named_mutex_held(const QString& name) {
    const QString path = named_mutex_path(name);
    if (path.isEmpty()) return false;
    // No file: never created, so nobody holds it. Opening creates nothing.
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) return false;
    struct flock lock = whole_file_lock();
    // The kernel sets l_type to F_UNLCK when the lock could be placed; otherwise it describes the
    // lock in the way.
    const bool held = fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    close(descriptor);
    return held;
}

int32_t open_named_mutex(const QString& name) { return named_mutex_held(name) ? registry().add(-1) : 0; }

bool close_mutex_handle(int32_t handle) {
    Registry& handles = registry();
    const std::lock_guard guard(handles.lock);
    const auto found = handles.descriptors.find(handle);
    if (found == handles.descriptors.end()) return false;
    // Closing the descriptor releases its lock.
    if (found->second >= 0) close(found->second);
    handles.descriptors.erase(found);
    return true;
}

}  // namespace platform
