// Default options of the address, leak and undefined-behaviour sanitizers, linked into every program of
// a sanitizer build; the ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS environment variables still win.
//
// use_tls=0: the leak checker's scan of dynamic thread-local storage crashes with this system's C
// library (plug-ins and Qt's platform plug-ins are loaded with dlopen). Memory reachable only from
// thread-local storage then looks leaked, which the suppressions below cover for the system libraries
// that keep such memory; leaks of our own code are still reported. A thread that is still ending when
// the process ends holds its last memory from there too: the Shell and the test programs wait for
// Qt's pooled threads to end before they return from main (platform/system/thread_end.h).

extern "C" {

const char* __asan_default_options() { return "detect_leaks=1"; }

const char* __lsan_default_options() { return "use_tls=0"; }

// The dynamic loader's own records of libraries that Qt's plug-in loader opened (a failed dlopen keeps
// them) are not ours either.
const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\n"
           "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:_dl_map_object_deps\n"
           "leak:add_name_to_object\n";
}

// Undefined behaviour fails the program at once, with the stack that led to it.
const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
}
