#pragma once
// The panel list text stored per employee ("|-1|301|[303]|": each panel's number followed by "|", a
// hidden panel's number in brackets) and the other pure rules of the desktop module panels.
#include <QString>
#include <QVector>

#include <cstdint>

namespace shell {

struct PanelListEntry {
    QString number;
    int32_t visible = 1;
};

// The entries of a panel list in order. A leading empty piece is dropped; other empty pieces stay (they
// match no module). A piece starting with "[" is hidden and loses every bracket.
QVector<PanelListEntry> parse_panel_list(const QString& panel_list);

// The panel list text of panels in order.
QString panel_list_text(const QVector<PanelListEntry>& panels);

// "最新" + the module's name + "：": the file name without its last 4 characters, lower-cased, every
// "dll_" removed.
QString module_panel_title(const QString& module_file);

// A module gets a panel only when its version text has at least three CR LF separated lines.
bool version_text_accepted(const QString& version_text);

}  // namespace shell
