#pragma once
// The statements dll_客户.dll reads with: finding clients, a client's follow-ups and the listings that
// match a client's requirements. Every value goes through the quoting function given.
#include <QDate>
#include <QString>

#include "client_requirements.h"
#include "platform/mysql/sql_literal.h"

namespace clients {

// What 客户查询 looks for; empty fields do not filter.
struct ClientFilter {
    QString text;       // part of the name or the phone number
    QString deal_type;  // 买 or 租
    QString district;
    int rooms = 0;     // the bedrooms the client asked for
    double price = 0;  // a price the client's budget covers (in the deal type's unit)
};

// Clients with their agent's name (agent_name), newest first.
QString search_statement(const ClientFilter& filter, const platform::mysql::Quote& quote);

// One client with the agent's name.
QString client_statement(int id);

// Listings on offer (在售) that match the requirements: the deal type that answers the client's, the
// same district and bedrooms when given, a price within the budget; cheapest first.
QString match_statement(const ClientFields& requirements, const platform::mysql::Quote& quote);

// Which follow-ups 客户跟进 shows; empty fields do not filter.
struct FollowUpFilter {
    int client_id = 0;
    QString text;  // part of the client's name or of the note
    QDate since;   // follow-ups on or after this day
};

// Follow-ups with the client's name (client_name) and the employee's (employee_name), newest first.
QString follow_ups_statement(const FollowUpFilter& filter, const platform::mysql::Quote& quote);

// The districts known from listings and clients, for the forms' choices.
QString districts_statement();

// One listing with its agent's name, for showing it.
QString listing_statement(int id);

}  // namespace clients
