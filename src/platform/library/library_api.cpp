// The library calls of the plug-in SDK over platform/library/library.h. Texts arrive as GBK.
#include <orvanta_sdk.h>

#include "platform/library/library.h"
#include "platform/text/gbk.h"

extern "C" {

// The error is stored after a success too, with failure `none`, so library_error() always speaks
// of the latest call on this thread.
int32_t LoadLibraryA(const char* file_name) {
    const platform::LoadedLibrary loaded = platform::load_library(platform::from_gbk(file_name));
    platform::set_library_error(loaded.error);
    return loaded.handle;
}

void* GetProcAddress(int32_t module, const char* function_name) {
    // The GBK name is looked up by its UTF-8 bytes, which matters only for names beyond ASCII.
    const platform::LibrarySymbol symbol = platform::library_symbol(module, platform::from_gbk(function_name));
    platform::set_library_error(symbol.error);
    return symbol.address;
}

int32_t FreeLibrary(int32_t module) {
    // free_library reports just true or false; an unknown handle is its one cause of failure, so
    // the error is built here.
    const bool freed = platform::free_library(module);
    platform::set_library_error(
        freed ? platform::LibraryError{}
              : platform::LibraryError{platform::LibraryFailure::bad_handle, QString::number(module)});
    return freed ? 1 : 0;
}

}  // extern "C"
