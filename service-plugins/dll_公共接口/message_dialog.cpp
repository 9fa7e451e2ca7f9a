/*
 * Turns a message kind into a modal box and the button pressed into a numeric answer code. Kind
 * names from the database pass through message_kind first.
 */
#include "message_dialog.h"

#include "database_reads.h"
#include "platform/text/gbk.h"
#include "platform/window/message_box.h"

// The comparison is case-sensitive, so "Question" would become information.
MessageKind message_kind(const QString& name) {
    if (name == QLatin1String("question")) return MessageKind::question;
    if (name == QLatin1String("confirmation")) return MessageKind::confirmation;
    return MessageKind::information;
}

int32_t show_message(const QString& title, const QString& text, MessageKind kind) {
    using platform::MessageAnswer;
    using platform::MessageButtons;
    using platform::MessageIcon;
    switch (kind) {
    case MessageKind::question:
        // Only an explicit yes counts; every other outcome is reported as answer_no (7).
        return platform::message_box(nullptr, text, title, MessageIcon::question, MessageButtons::yes_no) ==
                       MessageAnswer::yes
                   ? answer_yes
                   : answer_no;
    case MessageKind::confirmation:
        return platform::message_box(nullptr, text, title, MessageIcon::question, MessageButtons::ok_cancel) ==
                       MessageAnswer::ok
                   ? answer_ok
                   : answer_cancel;
    case MessageKind::information:
        break;
    }
    // With OK as the sole button the result carries no choice and is ignored.
    platform::message_box(nullptr, text, title, MessageIcon::information, MessageButtons::ok);
    return answer_ok;
}

QString message_title(int32_t connection) {
    // An unreadable title arrives as "" and so takes the fallback too.
    const QString title = platform::from_gbk(product_title(connection));
    return title.isEmpty() ? QStringLiteral("提示") : title;
}
