#pragma once
// The mail of one employee in table `mail`: the statements that list a folder and read one mail, and
// the changes, which the database makes for the employee's own session only.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

enum class MailFolder {
    inbox,  // received and not deleted
    sent,
};

// The folder's mails of the employee, newest first, with the columns id, other (the sender in the
// inbox, the recipient among the sent), other_name (`姓名`, the number when the staff records lack
// it), subject, sent (to the minute) and is_read.
QString mail_folder_statement(int32_t connection, MailFolder folder, const QString& employee);

// The mail `id` when the employee sent it or received it and has not deleted it, with the columns id,
// sender, sender_name, recipient, recipient_name, subject, body, sent (to the minute) and is_read.
QString mail_statement(int32_t connection, const QString& employee, int id);

struct MailSummary {
    int id = 0;
    QString other;
    QString other_name;
    QString subject;
    QString sent;
    bool read = false;
};

struct Mail {
    int id = 0;
    QString sender;
    QString sender_name;
    QString recipient;
    QString recipient_name;
    QString subject;
    QString body;
    QString sent;
    bool read = false;
};

// nullopt when the read fails.
std::optional<QList<MailSummary>> read_mail_folder(int32_t connection, MailFolder folder, const QString& employee);
// nullopt when the read fails or the mail is not the employee's.
std::optional<Mail> read_mail(int32_t connection, const QString& employee, int id);

// Marks a received mail read, or takes it out of the inbox, for the account of the login session
// (token): "" when done, else the database's refusal.
QString mark_mail_read(int32_t connection, const QByteArray& token, int id);
QString delete_received_mail(int32_t connection, const QByteArray& token, int id);
