/*
 * Converts between the stored panel list text and its entries, and derives panel titles and
 * eligibility from module data, all by string handling without state.
 */
#include "desktop/panel_list.h"

#include <QStringList>

namespace shell {

// "|-1|301|[303]|" gives -1 and 301 visible, 303 hidden, and a final visible entry with an empty
// number from the closing bar.
QVector<PanelListEntry> parse_panel_list(const QString& panel_list) {
    QStringList pieces = panel_list.split(QLatin1Char('|'));
    if (!pieces.isEmpty() && pieces.first().isEmpty()) pieces.removeFirst();
    QVector<PanelListEntry> entries;
    for (QString piece : pieces) {
        if (piece.startsWith(QLatin1Char('['))) {
            piece.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            entries.append({piece, 0});
        } else {
            entries.append({piece, 1});
        }
    }
    return entries;
}

QString panel_list_text(const QVector<PanelListEntry>& panels) {
    QString text = QStringLiteral("|");
    for (const PanelListEntry& panel : panels)
        text += panel.visible != 0 ? panel.number + QLatin1Char('|')
                                   : QLatin1Char('[') + panel.number + QStringLiteral("]|");
    return text;
}

QString module_panel_title(const QString& module_file) {
    // Lower-casing comes before the removal, so "DLL_News.dll" also becomes "news". Names shorter
    // than four characters become empty.
    QString name = module_file.left(qMax<qsizetype>(0, module_file.size() - 4)).toLower();
    name.remove(QStringLiteral("dll_"));
    return QStringLiteral("最新") + name + QStringLiteral("：");
}

bool version_text_accepted(const QString& version_text) {
    return version_text.split(QStringLiteral("\r\n")).size() > 2;
}

}  // namespace shell
