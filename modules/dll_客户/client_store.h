#pragma once
// dll_客户.dll's reads and changes on a connection: reads run the statements of client_statements.h;
// changes call the database's procedures with the caller's session token, which check the right, the
// values and, for edits, the version the form read.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

#include "client_requirements.h"
#include "client_statements.h"

namespace clients {

struct ClientRecord {
    int id = 0;
    int version = 0;
    ClientFields fields;
    QString agent_name;
    QString created;  // yyyy-MM-dd hh:mm:ss
};

struct FollowUp {
    int id = 0;
    int client_id = 0;
    QString client_name;
    QString date;  // yyyy-MM-dd
    QString employee_name;
    QString note;
};

struct MatchedListing {
    int id = 0;
    QString code;
    QString district;
    QString address;
    QString layout;
    double area = 0;
    double price = 0;
    QString deal_type;
    QString agent_name;
};

// nullopt when the statement failed; an empty list when nothing matched.
std::optional<std::vector<ClientRecord>> search_clients(int32_t connection, const ClientFilter& filter);
std::optional<ClientRecord> read_client(int32_t connection, int id);
std::optional<std::vector<FollowUp>> read_follow_ups(int32_t connection, const FollowUpFilter& filter);
std::optional<std::vector<MatchedListing>> matching_listings(int32_t connection, const ClientFields& requirements);
QStringList read_districts(int32_t connection);

// "" when done, else why not (the database's message).
QString register_client(int32_t connection, const QByteArray& token, const ClientFields& fields);
QString update_client(int32_t connection, const QByteArray& token, int id, int version, const ClientFields& fields);
QString add_follow_up(int32_t connection, const QByteArray& token, int client_id, const QDate& date,
                      const QString& note);

}  // namespace clients
