#pragma once
// A short message or a mail from the employee to a colleague, written in the windows of DLL_短消息.dll
// and DLL_邮件.dll from the program directory, with the colleague preset as their recipient.
#include <QString>

#include <cstdint>
#include <optional>

// The plug-in's answer (1 sent, 0 cancelled); nullopt when the plug-in or its export is missing.
std::optional<int32_t> send_short_message_to(int32_t connection, const QString& employee, const QString& colleague);
std::optional<int32_t> write_mail_to(int32_t connection, const QString& employee, const QString& colleague);
