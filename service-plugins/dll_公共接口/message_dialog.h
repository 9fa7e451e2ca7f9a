#pragma once
// The plug-in's modal message box and the answer codes the Shell reads from it.
#include <QString>

#include <cstdint>

enum class MessageKind {
    information,   // OK
    question,      // Yes / No
    confirmation,  // OK / Cancel
};

// Answer codes: OK 0, cancel 2, yes 5, no 7. Closing a box without a choice answers no or cancel.
constexpr int32_t answer_ok = 0;
constexpr int32_t answer_cancel = 2;
constexpr int32_t answer_yes = 5;
constexpr int32_t answer_no = 7;

// The kind named in `message_texts`.`kind`; an unknown name is information.
MessageKind message_kind(const QString& name);

// Shows the box and waits for the answer.
int32_t show_message(const QString& title, const QString& text, MessageKind kind);

// The title of the plug-in's boxes: the product title, else "提示".
QString message_title(int32_t connection);
