/*
 * Checks and converts a listing's values between the texts of the form, the arguments of the
 * database calls and the texts shown to the user. The functions share no state. Before a write,
 * listing_fields_problem() has to pass first, because edit_arguments() and register_arguments()
 * format the numbers without checking them. read_price_range() serves searches, where a bound may
 * be absent or zero.
 */
#include "listing_fields.h"

#include <QRegularExpression>

#include <cmath>

namespace house_listings {
namespace {

constexpr int code_length = 32;                  // house_listings.listing_code
constexpr int district_length = 32;              // .district
constexpr int address_length = 200;              // .address
constexpr double largest_area = 999999.99;       // DECIMAL(8,2)
constexpr double largest_price = 9999999999.99;  // DECIMAL(12,2)

// The number a field holds when it is one in (0, largest].
std::optional<double> positive_number(const QString& text, double largest) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0 || value > largest) return std::nullopt;
    return value;
}

// Turns "89.5" into "89.50". Text that is not a number would become "0.00", so it must have been
// checked before.
QString decimal_text(const QString& text) { return QString::number(text.trimmed().toDouble(), 'f', 2); }

}  // namespace

QString price_unit(const QString& deal_type) {
    return deal_type == QStringLiteral("出租") ? QStringLiteral("元/月") : QStringLiteral("万元");
}

QString plain_number(const QString& decimal) {
    QString text = decimal.trimmed();
    // Without this return a whole number would lose zeros that count: "4300" would become "43".
    if (!text.contains(QLatin1Char('.'))) return text;
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    // "4300.00" has become "4300." by now, and the point goes last.
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

QString price_text(const QString& price, const QString& deal_type) {
    return plain_number(price) + price_unit(deal_type);
}

QString layout_text(int rooms, int halls) { return QStringLiteral("%1室%2厅").arg(rooms).arg(halls); }

std::optional<std::pair<int, int>> parse_layout(const QString& layout) {
    // The pattern is tied to the start only, so "3室2厅1卫" gives 3 and 2. Each count has one or two
    // digits.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})室(\\d{1,2})厅"));
    const QRegularExpressionMatch match = form.match(layout.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    return std::pair{match.captured(1).toInt(), match.captured(2).toInt()};
}

// Tests the fields from top to bottom of the form and returns at the first problem, so the user is
// told of one at a time.
QString listing_fields_problem(const ListingFields& fields, bool new_listing) {
    if (new_listing) {
        const QString code = fields.code.trimmed();
        if (code.isEmpty()) return QStringLiteral("请填写“房源编号”。");
        // The code is trimmed first, so only whitespace inside it is refused.
        if (code.size() > code_length || code.contains(QRegularExpression(QStringLiteral("\\s"))))
            return QStringLiteral("“房源编号”不能含空格，最多%1个字符。").arg(code_length);
    }
    if (fields.district.trimmed().isEmpty()) return QStringLiteral("请填写“区域”。");
    if (fields.district.trimmed().size() > district_length)
        return QStringLiteral("“区域”最多%1个字符。").arg(district_length);
    if (fields.address.trimmed().isEmpty()) return QStringLiteral("请填写“地址”。");
    if (fields.address.trimmed().size() > address_length)
        return QStringLiteral("“地址”最多%1个字符。").arg(address_length);
    if (fields.area.trimmed().isEmpty()) return QStringLiteral("请填写“面积”。");
    if (!positive_number(fields.area, largest_area)) return QStringLiteral("“面积”必须是大于零的数字（平方米）。");
    // Tested before the price, because the message about a wrong price names the unit of the deal
    // type.
    if (fields.deal_type != QStringLiteral("出售") && fields.deal_type != QStringLiteral("出租"))
        return QStringLiteral("请选择“类型”：出售或出租。");
    if (fields.price.trimmed().isEmpty()) return QStringLiteral("请填写“价格”。");
    if (!positive_number(fields.price, largest_price))
        return QStringLiteral("“价格”必须是大于零的数字（%1）。").arg(price_unit(fields.deal_type));
    return QString();
}

// The order is that of the database call's parameters. The rooms are sent twice: 3 rooms and 2
// halls give the layout "3室2厅" and also "3" by itself.
QStringList edit_arguments(const ListingFields& fields) {
    return {fields.district.trimmed(),     fields.address.trimmed(),  layout_text(fields.rooms, fields.halls),
            QString::number(fields.rooms), decimal_text(fields.area), fields.deal_type,
            decimal_text(fields.price)};
}

QStringList register_arguments(const ListingFields& fields) {
    return QStringList{fields.code.trimmed()} + edit_arguments(fields);
}

PriceRange read_price_range(const QString& min, const QString& max) {
    PriceRange range;
    // An empty text leaves its bound unset. Once a problem is recorded the next call returns at
    // once, so the message about the first wrong field stays.
    const auto bound = [&range](const QString& text, const QString& label, std::optional<double>& value) {
        if (text.trimmed().isEmpty() || !range.problem.isEmpty()) return;
        bool ok = false;
        const double number = text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(number) || number < 0)
            range.problem = QStringLiteral("“%1”必须是不小于零的数字。").arg(label);
        else
            value = number;
    };
    bound(min, QStringLiteral("最低价格"), range.min);
    bound(max, QStringLiteral("最高价格"), range.max);
    if (range.problem.isEmpty() && range.min && range.max && *range.min > *range.max)
        range.problem = QStringLiteral("“最低价格”不能高于“最高价格”。");
    // Leaves the caller with either bounds or a problem. For "100" and "abc" the minimum is
    // already set to 100 when the maximum fails, and it is dropped here.
    if (!range.problem.isEmpty()) range.min.reset(), range.max.reset();
    return range;
}

}  // namespace house_listings
