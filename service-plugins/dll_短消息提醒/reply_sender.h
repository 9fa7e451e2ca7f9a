#pragma once
// Replying through the send dialog of DLL_短消息.dll.
#include <QString>

#include <cstdint>
#include <optional>

// Opens the send dialog from the employee to the recipient. The dialog's answer (1 sent, 0 cancelled),
// or nullopt when DLL_短消息.dll or its export is missing.
std::optional<int32_t> reply_to(int32_t connection, const QString& employee, const QString& recipient);
