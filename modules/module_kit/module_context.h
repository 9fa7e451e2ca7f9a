#pragma once
// What a module's windows work with: the connection the Shell handed over, the logged-in employee and
// the session token the database's procedures check the caller's rights by.
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace module_kit {

struct ModuleContext {
    int32_t connection = 0;
    QString employee;
    QByteArray token;
};

}  // namespace module_kit
