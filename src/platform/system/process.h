#pragma once
// Starting other programs. Nothing here goes through a shell: program names, arguments and targets
// reach the new process as they are, so text such as "a; rm -rf x" or "$(x)" is never interpreted.
#include <QString>
#include <QStringList>

namespace platform {

// Starts `program` with `arguments` in `working_directory` (empty: the current one) without waiting
// for it. A program path is matched ignoring letter case; a bare name is looked up in PATH.
bool start_program(const QString& program, const QStringList& arguments, const QString& working_directory);

// The desktop's open action: an executable file is started directly; a document, a folder or a URL is
// handed to xdg-open as its one argument. A relative path is taken from `working_directory`.
// False, with the reason in `reason`, when nothing can open the target.
bool shell_open(const QString& target, const QString& working_directory, QString* reason = nullptr);

}  // namespace platform
