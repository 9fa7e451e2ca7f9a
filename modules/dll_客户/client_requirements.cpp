/*
 * Turns typed client fields into checked values and values back into display text, without
 * touching the database or any window. check_client_input() is the way in, and uses amount() for
 * the budgets; on the way out, requirements_text() builds on budget_text(), which builds on
 * amount_text(). Throughout, 0 or an empty text means that the client sets no limit.
 */
#include "client_requirements.h"

#include <QStringList>

namespace clients {
namespace {

constexpr int name_length = 32;      // clients.name
constexpr int phone_length = 32;     // clients.phone
constexpr int district_length = 32;  // clients.district
constexpr int wish_length = 200;     // clients.wish
constexpr int most_rooms = 20;
// The largest value with ten digits before the point and two after it, which is what the column
// holds.
constexpr double most_budget = 9999999999.99;  // DECIMAL(12,2)

// A non-negative amount with at most two decimals, "" as 0; nullopt for anything else.
std::optional<double> amount(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return 0.0;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || value < 0 || value > most_budget) return std::nullopt;
    // Decimals are counted in the text, as a double cannot hold most of them exactly: "249.555"
    // has 7 - 3 - 1 = 3 and is refused, "249.5" has 1 and passes.
    const qsizetype point = trimmed.indexOf(QLatin1Char('.'));
    if (point >= 0 && trimmed.size() - point - 1 > 2) return std::nullopt;
    return value;
}

}  // namespace

// Stops at the first fault, in the order of the checks below. Texts are trimmed before they are
// measured, so surrounding spaces neither count towards a limit nor satisfy the required name. The
// phone may be empty.
std::variant<ClientFields, QString> check_client_input(const ClientInput& input) {
    ClientFields fields;
    fields.name = input.name.trimmed();
    if (fields.name.isEmpty()) return QStringLiteral("请填写“姓名”。");
    if (fields.name.size() > name_length) return QStringLiteral("“姓名”不能超过%1个字。").arg(name_length);
    fields.phone = input.phone.trimmed();
    if (fields.phone.size() > phone_length) return QStringLiteral("“电话”不能超过%1个字符。").arg(phone_length);
    for (const QChar c : fields.phone)
        if (!c.isDigit() && c != QLatin1Char('-') && c != QLatin1Char('+') && c != QLatin1Char(' '))
            return QStringLiteral("“电话”只能包含数字、空格、“-”和“+”。");
    fields.deal_type = input.deal_type;
    if (fields.deal_type != buying && fields.deal_type != renting) return QStringLiteral("请选择“交易类型”：买或租。");
    fields.district = input.district.trimmed();
    if (fields.district.size() > district_length) return QStringLiteral("“区域”不能超过%1个字。").arg(district_length);
    const QString rooms = input.rooms.trimmed();
    // An empty text skips the conversion and leaves rooms at its default of 0.
    if (!rooms.isEmpty()) {
        bool ok = false;
        fields.rooms = rooms.toInt(&ok);
        if (!ok || fields.rooms < 0 || fields.rooms > most_rooms)
            return QStringLiteral("“居室”应是0到%1之间的整数（0或空为不限）。").arg(most_rooms);
    }
    const std::optional<double> low = amount(input.budget_min);
    if (!low) return QStringLiteral("“预算下限”应是不小于0的数，最多两位小数。");
    const std::optional<double> high = amount(input.budget_max);
    if (!high) return QStringLiteral("“预算上限”应是不小于0的数，最多两位小数。");
    // An upper limit of 0 means none, so 300 to 0 passes while 300 to 200 is refused; equal limits
    // are allowed.
    if (*high > 0 && *high < *low) return QStringLiteral("“预算上限”不能低于“预算下限”。");
    fields.budget_min = *low;
    fields.budget_max = *high;
    fields.wish = input.wish.trimmed();
    if (fields.wish.size() > wish_length) return QStringLiteral("“其他要求”不能超过%1个字。").arg(wish_length);
    return fields;
}

// Anything other than 租 is treated as buying, here and in budget_unit().
QString listing_deal_type(const QString& client_deal_type) {
    return client_deal_type == renting ? QStringLiteral("出租") : QStringLiteral("出售");
}

QString budget_unit(const QString& deal_type) {
    return deal_type == renting ? QStringLiteral("元/月") : QStringLiteral("万");
}

QString amount_text(double amount) {
    // Two fixed decimals guarantee a point, at which the stripping of zeros stops: "300.00"
    // becomes "300." and then "300", never "3"; "249.50" becomes "249.5".
    QString text = QString::number(amount, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

QString budget_text(const QString& deal_type, double budget_min, double budget_max) {
    const QString unit = budget_unit(deal_type);
    if (budget_min > 0 && budget_max > 0)
        return QStringLiteral("%1–%2%3").arg(amount_text(budget_min), amount_text(budget_max), unit);
    // From here on at most one limit is set, so each case names only that one: 0 and 300 give
    // "300万以内", 150 and 0 give "150万以上".
    if (budget_max > 0) return QStringLiteral("%1%2以内").arg(amount_text(budget_max), unit);
    if (budget_min > 0) return QStringLiteral("%1%2以上").arg(amount_text(budget_min), unit);
    return QStringLiteral("不限");
}

// District and rooms are left out when open, but the budget is always given, so a tenant without
// any wishes reads "租 不限".
QString requirements_text(const ClientFields& fields) {
    QStringList parts{fields.deal_type};
    if (!fields.district.isEmpty()) parts << fields.district;
    if (fields.rooms > 0) parts << QStringLiteral("%1室").arg(fields.rooms);
    parts << budget_text(fields.deal_type, fields.budget_min, fields.budget_max);
    return parts.join(QLatin1Char(' '));
}

QString optional_number_text(double value) { return value > 0 ? amount_text(value) : QString(); }

}  // namespace clients
