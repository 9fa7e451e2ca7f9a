/*
 * Finds a module function by its GBK name and converts texts and numbers at the module's C
 * interface.
 */
#include "module_kit/dispatcher.h"

#include "platform/text/gbk.h"

namespace module_kit {

int32_t dispatch(const std::vector<NamedFunction>& functions, int32_t connection, const char* employee,
                 const char* number, const char* function, const char* argument, int32_t mode) {
    const QString name = platform::from_gbk(function);
    // The name must match exactly, case included; with duplicates the first entry wins.
    for (const NamedFunction& named : functions)
        if (named.name == name) return named.function(connection, employee, number, argument, mode);
    return 0;
}

const char* held_text(QByteArray& holder, const QString& text) {
    holder = platform::to_gbk(text);
    return holder.constData();
}

bool argument_number(const char* argument, int32_t& number) {
    bool ok = false;
    // Blanks around the number are accepted: " 42 " gives 42. On failure, as with "4x", number is
    // overwritten with 0.
    number = platform::from_gbk(argument).trimmed().toInt(&ok);
    return ok;
}

}  // namespace module_kit
