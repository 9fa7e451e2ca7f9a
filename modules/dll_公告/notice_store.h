#pragma once
// dll_公告.dll's reads and changes on a connection: publishing and recording a reading call the
// database's procedures with the caller's session token, which check the right.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace notices {

struct NoticeRow {
    int id = 0;
    QString title;
    QString author_name;
    QString published;   // yyyy-MM-dd hh:mm:ss
    QString my_read_at;  // "" when the employee has not read it
};

struct Notice {
    int id = 0;
    QString title;
    QString body;
    QString author_name;
    QString published;
};

struct NoticeStatistics {
    int id = 0;
    QString title;
    QString published;
    int readers = 0;
    int staff = 0;
};

struct Reader {
    QString employee;
    QString name;
    QString department;
    QString read_at;  // "" when not read
};

// nullopt when the statement failed.
std::optional<std::vector<NoticeRow>> list_notices(int32_t connection, const QString& title_text,
                                                   const QString& employee);
std::optional<Notice> read_notice(int32_t connection, int id);
std::optional<std::vector<NoticeStatistics>> read_statistics(int32_t connection);
std::optional<std::vector<Reader>> read_readers(int32_t connection, int id);

// "" when done, else why not (the database's message).
QString publish_notice(int32_t connection, const QByteArray& token, const QString& title, const QString& body);
QString record_reading(int32_t connection, const QByteArray& token, int id);

}  // namespace notices
