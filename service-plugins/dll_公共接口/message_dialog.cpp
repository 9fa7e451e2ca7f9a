#include "message_dialog.h"

#include <QMessageBox>

#include "database_reads.h"
#include "platform/text/gbk.h"

MessageKind message_kind(const QString& name) {
    if (name == QLatin1String("question")) return MessageKind::question;
    if (name == QLatin1String("confirmation")) return MessageKind::confirmation;
    return MessageKind::information;
}

int32_t show_message(const QString& title, const QString& text, MessageKind kind) {
    switch (kind) {
    case MessageKind::question: {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        box.exec();
        return box.clickedButton() == box.button(QMessageBox::Yes) ? answer_yes : answer_no;
    }
    case MessageKind::confirmation: {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        box.exec();
        return box.clickedButton() == box.button(QMessageBox::Ok) ? answer_ok : answer_cancel;
    }
    case MessageKind::information:
        break;
    }
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.exec();
    return answer_ok;
}

QString message_title(int32_t connection) {
    const QString title = platform::from_gbk(product_title(connection));
    return title.isEmpty() ? QStringLiteral("提示") : title;
}
