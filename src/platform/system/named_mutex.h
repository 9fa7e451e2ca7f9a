#pragma once
// Named mutexes, one per user: a lock on a file named after the mutex in the user's runtime directory.
// The kernel drops the lock when its holder's process ends, however it ends.
#include <QString>

#include <cstdint>

namespace platform {

// $XDG_RUNTIME_DIR, else /tmp/orvanta-<uid> (made private to the user); empty when neither is usable.
QString mutex_directory();

// True when `path` is a directory owned by this user that no one else may enter or change; a missing
// directory is created with mode 0700. A link or a directory open to others is refused.
bool ensure_private_directory(const QString& path);

// The lock file of a mutex: a hash of the name, so any name gives a plain file name in the directory.
QString named_mutex_path(const QString& name);

// Takes the mutex without waiting: a handle > 0 while this caller holds it, 0 when someone else holds
// it or no lock file can be made.
int32_t create_named_mutex(const QString& name);

// True when someone holds the mutex. Only tests the lock, never takes it.
bool named_mutex_held(const QString& name);

// A handle > 0 when someone holds the mutex, else 0. The handle does not hold the lock; close it with
// close_mutex_handle.
int32_t open_named_mutex(const QString& name);

// Releases the mutex (when the handle holds it) and the handle. False for an unknown handle.
bool close_mutex_handle(int32_t handle);

}  // namespace platform
