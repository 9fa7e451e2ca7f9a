/*
 * Starts other programs detached, so the caller does not wait for them. shell_open resolves its
 * target against the working directory and then picks a route: an executable file goes through
 * start_program, another existing path or a URL goes to xdg-open, and the rest fails with a
 * reason.
 */
#include "platform/system/process.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/files/files.h"

namespace platform {
namespace {

// A URL has a scheme of two letters or more ("C:" would be a drive, "/x" has none).
bool is_url(const QString& target) {
    const QUrl url(target);
    return url.isValid() && url.scheme().size() > 1;
}

// Returns false so that a caller can set the reason and leave in one statement; a null `reason` is
// allowed.
bool fail(QString* reason, const QString& text) {
    if (reason != nullptr) *reason = text;
    return false;
}

}  // namespace

bool start_program(const QString& program, const QStringList& arguments, const QString& working_directory) {
    const QString normalised = normalise_path(program);
    // A name without a slash stays as it is, which leaves the PATH search to QProcess.
    const QString located = normalised.contains(QLatin1Char('/')) ? resolve_path(normalised) : normalised;
    return QProcess::startDetached(located, arguments, resolve_path(working_directory));
}

bool shell_open(const QString& target, const QString& working_directory, QString* reason) {
    if (target.isEmpty()) return fail(reason, QStringLiteral("nothing to open"));
    const QString directory = working_directory.isEmpty() ? QDir::currentPath() : resolve_path(working_directory);
    // absoluteFilePath leaves an absolute path alone, so the directory counts just for relative
    // ones. Existence is tested before the URL check: an existing file wins over reading the same
    // text as a URL.
    const QFileInfo file(resolve_path(QDir(directory).absoluteFilePath(normalise_path(target))));
    QString argument = target;
    if (file.exists()) {
        if (file.isFile() && file.isExecutable()) {
            if (start_program(file.absoluteFilePath(), {}, directory)) return true;
            return fail(reason, QStringLiteral("cannot start ") + file.absoluteFilePath());
        }
        // An absolute path: never taken for an option of xdg-open.
        argument = file.absoluteFilePath();
    } else if (!is_url(target)) {
        return fail(reason, QStringLiteral("no such file: ") + file.filePath());
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return fail(reason, QStringLiteral("xdg-open is not installed"));
    if (!QProcess::startDetached(opener, {argument}, directory)) {
        return fail(reason, QStringLiteral("cannot start xdg-open for ") + argument);
    }
    return true;
}

}  // namespace platform
