#pragma once
// A client's details as the forms hold them and what the database accepts: checking what was typed
// (naming the field at fault), and the texts the windows show for a client's requirements.
#include <QString>

#include <optional>
#include <variant>

namespace clients {

inline const QString buying = QStringLiteral("买");
inline const QString renting = QStringLiteral("租");

// The fields as typed into a client form.
struct ClientInput {
    QString name;
    QString phone;
    QString deal_type;   // 买 or 租
    QString district;    // "" for any
    QString rooms;       // "" or 0 for any
    QString budget_min;  // "" for no lower limit
    QString budget_max;  // "" for no upper limit
    QString wish;
};

// The checked fields, as the procedures take them.
struct ClientFields {
    QString name;
    QString phone;
    QString deal_type;
    QString district;
    int rooms = 0;
    double budget_min = 0;  // 0: no lower limit
    double budget_max = 0;  // 0: no upper limit
    QString wish;
};

// The checked fields, or a message naming the first field at fault.
std::variant<ClientFields, QString> check_client_input(const ClientInput& input);

// The listings' deal type that answers the client's: 买 → 出售, 租 → 出租.
QString listing_deal_type(const QString& client_deal_type);

// The budget's unit: 万 to buy, 元/月 to rent.
QString budget_unit(const QString& deal_type);

// The budget as one text, e.g. "180–220万", "300万以内", "150万以上", "3000元/月以内", "不限".
QString budget_text(const QString& deal_type, double budget_min, double budget_max);

// A number as the forms and lists show it: without trailing zeros ("300", "249.5").
QString amount_text(double amount);

// The requirements as one line, e.g. "买 滨江区 3室 300万以内".
QString requirements_text(const ClientFields& fields);

// What a field holds when the form opens an existing client: "" for 0 (any / no limit).
QString optional_number_text(double value);

}  // namespace clients
