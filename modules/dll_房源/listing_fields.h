#pragma once
// What a listing's form holds and what it must hold before it is written: the checks name the field
// that is wrong, as the user sees it labelled. The database checks the same again.
#include <QString>
#include <QStringList>

#include <optional>

namespace house_listings {

struct ListingFields {
    QString code;
    QString district;
    QString address;
    int rooms = 0;  // the layout's 室
    int halls = 0;  // and 厅
    QString area;   // square metres, as typed
    QString deal_type;
    QString price;  // as typed, in the deal type's unit

    bool operator==(const ListingFields&) const = default;
};

// The unit a price of the deal type is in: 万元 for sales, 元/月 for rents.
QString price_unit(const QString& deal_type);

// A stored decimal without its needless zeros ("4300.00" -> "4300", "198.10" -> "198.1").
QString plain_number(const QString& decimal);
// A price with its unit, e.g. "198.14万元", "4300元/月".
QString price_text(const QString& price, const QString& deal_type);

// "3室2厅" from its numbers, and back; nullopt for a layout of another form.
QString layout_text(int rooms, int halls);
std::optional<std::pair<int, int>> parse_layout(const QString& layout);

// "" when the fields may be written, else what is wrong with the first field that is. A new listing
// needs its code as well.
QString listing_fields_problem(const ListingFields& fields, bool new_listing);

// The arguments of register_listing after the token: code, district, address, layout, rooms, area,
// deal type, price; edit_listing takes the same without the code.
QStringList register_arguments(const ListingFields& fields);
QStringList edit_arguments(const ListingFields& fields);

// A price range of the search window, typed as texts (either may be empty): the bounds, or what is
// wrong with them in `problem`.
struct PriceRange {
    std::optional<double> min;
    std::optional<double> max;
    QString problem;
};
PriceRange read_price_range(const QString& min, const QString& max);

}  // namespace house_listings
