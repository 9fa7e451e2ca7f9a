#pragma once
// The service plug-ins as the Shell sees them: loaded from the program directory by file name, their
// functions called through their C signatures.
#include <gtest/gtest.h>

#include <QString>

#include "platform/library/library.h"

namespace service_plugin_tests {

// The export `name` of the plug-in file `file` in the program directory; fails the test and answers
// null when the plug-in or the export is missing.
template <typename Function>
Function* plugin_function(const char* file, const char* name) {
    const platform::LoadedLibrary library =
        platform::load_library(QStringLiteral(ORVANTA_PROGRAM_DIR "/") + QString::fromUtf8(file));
    if (library.handle <= 0) {
        ADD_FAILURE() << "cannot load " << file << ": " << qPrintable(library.error.detail);
        return nullptr;
    }
    const platform::LibrarySymbol symbol = platform::library_symbol(library.handle, QString::fromUtf8(name));
    if (symbol.address == nullptr) ADD_FAILURE() << file << " has no export " << name;
    return reinterpret_cast<Function*>(symbol.address);
}

}  // namespace service_plugin_tests
