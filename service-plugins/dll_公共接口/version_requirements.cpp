/*
 * Parses lines of the form "file,version,至少" and compares dotted versions number by number.
 */
#include "version_requirements.h"

#include <QStringList>

std::optional<VersionRequirement> parse_requirement(const QString& line) {
    const QStringList fields = line.split(QLatin1Char(','));
    if (fields.size() != 3 || fields.at(2).trimmed() != QStringLiteral("至少")) return std::nullopt;
    const QString file = fields.at(0).trimmed();
    const QString version = fields.at(1).trimmed();
    // Only files of the program directory itself may be named.
    if (file.isEmpty() || file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\')) ||
        file == QLatin1String(".") || file == QLatin1String(".."))
        return std::nullopt;
    // version_problem dereferences version_numbers of this text without checking it, so an
    // unparsable version must be rejected here.
    if (!version_numbers(version)) return std::nullopt;
    return VersionRequirement{file, version};
}

std::optional<QList<int>> version_numbers(const QString& version) {
    QList<int> numbers;
    for (const QString& part : version.split(QLatin1Char('.'))) {
        bool number = false;
        const int value = part.toInt(&number);
        // Empty parts fail as well, so "2..1" and "" are no versions.
        if (!number || value < 0) return std::nullopt;
        numbers << value;
    }
    return numbers;
}

bool version_at_least(const QList<int>& installed, const QList<int>& required) {
    const qsizetype length = std::max(installed.size(), required.size());
    for (qsizetype i = 0; i < length; ++i) {
        // Missing parts count as 0: "2.0" satisfies "2.0.0". The first difference decides, so 2.1
        // beats 2.0.9, and "06" equals "6".
        const int have = i < installed.size() ? installed.at(i) : 0;
        const int need = i < required.size() ? required.at(i) : 0;
        if (have != need) return have > need;
    }
    return true;
}
