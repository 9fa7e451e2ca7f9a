#pragma once
// Shared libraries (plug-ins and modules) by integer module handle. A file loaded twice keeps one
// handle and counts references; it is unloaded when the last reference is freed, and its handle is
// never handed out again.
#include <QString>

#include <cstdint>

namespace platform {

enum class LibraryFailure {
    none,
    file_missing,    // no such file (letter case ignored)
    cannot_load,     // the loader refused the file; detail holds its message
    bad_handle,      // unknown or already freed module handle
    export_missing,  // the library has no such export
};

struct LibraryError {
    LibraryFailure failure = LibraryFailure::none;
    QString detail;  // the path, symbol or loader message the failure concerns
};

struct LoadedLibrary {
    int32_t handle = 0;  // > 0 when loaded
    LibraryError error;
};

struct LibrarySymbol {
    void* address = nullptr;
    LibraryError error;
};

// Loads `path`: a bare file name is looked up in the program directory, a path ("/" or "\") is
// matched ignoring letter case.
LoadedLibrary load_library(const QString& path);
// The address of the export named `name` (UTF-8 symbol).
LibrarySymbol library_symbol(int32_t handle, const QString& name);
// Drops one reference. False for an unknown or freed handle.
bool free_library(int32_t handle);

// Why the last LoadLibraryA, GetProcAddress or FreeLibrary on this thread failed.
LibraryError library_error();
// Records the failure library_error() reports; used by the C entry points.
void set_library_error(const LibraryError& error);

}  // namespace platform
