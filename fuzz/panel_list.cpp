// The panel list text of an employee (from the database) and the other text rules of the module panels.
#include "desktop/panel_list.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const QVector<shell::PanelListEntry> entries = shell::parse_panel_list(text);
    const qsizetype pieces = text.count(QLatin1Char('|')) + 1;
    const bool leading_empty = text.isEmpty() || text.startsWith(QLatin1Char('|'));
    FUZZ_REQUIRE(entries.size() == pieces - (leading_empty ? 1 : 0));
    for (const shell::PanelListEntry& entry : entries) {
        FUZZ_REQUIRE(!entry.number.contains(QLatin1Char('|')));
        if (entry.visible == 0) {
            FUZZ_REQUIRE(!entry.number.contains(QLatin1Char('[')) && !entry.number.contains(QLatin1Char(']')));
        } else {
            FUZZ_REQUIRE(entry.visible == 1 && !entry.number.startsWith(QLatin1Char('[')));
        }
    }

    // Saved and read again, the list comes back with one empty piece after the final "|".
    const QVector<shell::PanelListEntry> again = shell::parse_panel_list(shell::panel_list_text(entries));
    FUZZ_REQUIRE(again.size() == entries.size() + 1);
    for (qsizetype i = 0; i < entries.size(); ++i)
        FUZZ_REQUIRE(again.at(i).number == entries.at(i).number && again.at(i).visible == entries.at(i).visible);
    FUZZ_REQUIRE(again.last().number.isEmpty() && again.last().visible == 1);

    const QString title = shell::module_panel_title(text);
    FUZZ_REQUIRE(title.startsWith(QStringLiteral("最新")) && title.endsWith(QStringLiteral("：")));
    FUZZ_REQUIRE(shell::version_text_accepted(text) == (text.count(QStringLiteral("\r\n")) >= 2));
    return 0;
}
