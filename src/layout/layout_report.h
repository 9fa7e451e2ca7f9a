#pragma once
// A plain-text account of what the main window shows, written after the window is arranged when
// sys_qe.ini names a file in [trace] layout_report. Support and the end-to-end check read it to tell
// overlapping texts, hidden entries and needless scroll bars from the outside.
#include <QRect>
#include <QString>
#include <QStringList>

namespace shell {

// One line of the report: a kind, then fields as key=value; rectangles are "x,y,width,height".
QString layout_report_line(const QString& kind, const QStringList& fields);
QString report_rect(const QRect& rect);

// Reads the report's file name from sys_qe.ini (beside the program, or the employee's own); without one
// nothing is ever written.
void enable_layout_report();
// Writes the report once the window has settled (a burst of arrangements gives one report).
void schedule_layout_report();
// The report's lines as they stand now.
QStringList layout_report_lines();

}  // namespace shell
