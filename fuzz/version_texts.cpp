// The minimum-version text ("file,version,至少" lines, CR LF separated) and the version comparison.
#include <algorithm>

#include <QStringList>

#include "fuzz_input.h"
#include "platform/text/gbk.h"
#include "version_requirements.h"

namespace {

// Equal when the shorter list is padded with zeros.
bool same_version(const QList<int>& a, const QList<int>& b) {
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if ((i < a.size() ? a.at(i) : 0) != (i < b.size() ? b.at(i) : 0)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = platform::from_gbk(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    QList<QList<int>> versions;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        const std::optional<VersionRequirement> requirement = parse_requirement(line);
        if (requirement) {
            const QString& file = requirement->file;
            FUZZ_REQUIRE(!file.isEmpty() && !file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')));
            FUZZ_REQUIRE(file != QStringLiteral(".") && file != QStringLiteral(".."));
            FUZZ_REQUIRE(version_numbers(requirement->version).has_value());
        }
        for (const QString& field : line.split(QLatin1Char(','))) {
            const std::optional<QList<int>> numbers = version_numbers(field.trimmed());
            if (!numbers) continue;
            for (int number : *numbers) FUZZ_REQUIRE(number >= 0);
            versions << *numbers;
        }
    }
    // The comparison is a total order on the versions found. Pairs are checked among the first versions
    // only: an input of a thousand one-digit fields would otherwise spend the run on a million pairs.
    const qsizetype checked = std::min<qsizetype>(versions.size(), 64);
    for (qsizetype i = 0; i < checked; ++i) {
        const QList<int>& a = versions.at(i);
        FUZZ_REQUIRE(version_at_least(a, a));
        for (qsizetype j = 0; j < checked; ++j) {
            const QList<int>& b = versions.at(j);
            const bool a_b = version_at_least(a, b);
            const bool b_a = version_at_least(b, a);
            FUZZ_REQUIRE(a_b || b_a);
            FUZZ_REQUIRE((a_b && b_a) == same_version(a, b));
        }
    }
    return 0;
}
