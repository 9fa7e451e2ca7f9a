#pragma once
// House listings and their records as the windows read them, and the changes, each a procedure of
// database/house_listings.sql called with the program's login session so that the database checks
// the caller's right. A change answers "" when done, else the database's refusal for the user.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

#include "listing_fields.h"
#include "listing_search.h"

namespace house_listings {

inline const QString module_file = QStringLiteral("dll_房源.dll");
inline const QStringList statuses{QStringLiteral("在售"), QStringLiteral("已预订"), QStringLiteral("已成交"),
                                  QStringLiteral("下架")};
inline const QStringList deal_types{QStringLiteral("出售"), QStringLiteral("出租")};

struct Listing {
    int id = 0;
    QString code;
    QString district;
    QString address;
    QString layout;
    int rooms = 0;
    QString area;
    QString deal_type;
    QString price;
    QString status;
    QString agent;
    QString agent_name;
    QString listed;
    int version = 0;
};

struct RecordRow {
    int id = 0;
    int listing_id = 0;
    QString date;
    QString employee;
    QString employee_name;
    QString text;         // the follow-up's note or the viewing's feedback
    QString client_name;  // viewings only
    QString listing_code;
    QString address;
};

struct ClientChoice {
    int id = 0;
    QString name;
    QString phone;
};

// nullopt when the statement fails.
std::optional<std::vector<Listing>> find_listings(int32_t connection, const ListingFilter& filter);
// nullopt when there is no such listing or the read fails.
std::optional<Listing> read_listing(int32_t connection, int id);
std::optional<std::vector<RecordRow>> read_records(int32_t connection, RecordKind kind, const RecordFilter& filter);
std::optional<std::vector<RecordRow>> read_listing_records(int32_t connection, RecordKind kind, int listing_id);
// The districts listings are in, sorted; the clients to pick for a viewing, by name.
QStringList known_districts(int32_t connection);
std::vector<ClientChoice> known_clients(int32_t connection);

// The form's fields of a stored listing.
ListingFields fields_of(const Listing& listing);

// Registers the listing; `id` gets the new listing's id.
QString register_listing(int32_t connection, const QByteArray& token, const ListingFields& fields, int& id);
// `version` is the one the form read.
QString edit_listing(int32_t connection, const QByteArray& token, int id, int version, const ListingFields& fields);
QString change_listing_status(int32_t connection, const QByteArray& token, int id, int version, const QString& status,
                              const QString& note);
QString add_follow_up(int32_t connection, const QByteArray& token, int listing_id, const QDate& date,
                      const QString& note);
// client_id 0: the viewer is no registered client.
QString add_viewing(int32_t connection, const QByteArray& token, int listing_id, const QDate& date, int client_id,
                    const QString& feedback);

}  // namespace house_listings
