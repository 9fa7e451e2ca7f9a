#pragma once
// The table internal_functions: what a menu entry "@" + number runs.
#include <QString>

#include <cstdint>
#include <optional>

struct InternalFunction {
    QString module_file;    // a bare file name in the program directory; "" for a built-in
    QString function_name;  // the module function, or the built-in's name
};

enum class LookupOutcome { found, not_installed, failed };

struct FunctionLookup {
    LookupOutcome outcome = LookupOutcome::failed;
    InternalFunction function;
};

FunctionLookup look_up_internal_function(int32_t connection, int32_t number);

// A module file the table may name: a plain file name, never a path that leaves the program directory.
bool is_module_file_name(const QString& file);
