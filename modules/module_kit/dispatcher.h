#pragma once
// The entry points every module exports: the version and interface texts, and 外部接口_调用dll, which
// calls the module function of that name.
#include <orvanta_sdk.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace module_kit {

// A module function as 外部接口_调用dll hands it on: connection, employee number, panel number,
// argument (a list's window handle or a row's value, as decimal text), mode.
using ModuleFunction = orvanta_module_function_fn*;

struct NamedFunction {
    QString name;
    ModuleFunction function;
};

// Calls the function named `function` (GBK) among `functions`; 0 when there is none of that name.
int32_t dispatch(const std::vector<NamedFunction>& functions, int32_t connection, const char* employee,
                 const char* number, const char* function, const char* argument, int32_t mode);

// The text as GBK in holder, which keeps it valid until the holder's next use.
const char* held_text(QByteArray& holder, const QString& text);

// The decimal text of an argument as a number; false for anything else.
bool argument_number(const char* argument, int32_t& number);

}  // namespace module_kit
