// orvanta-msgserver: the TLS message server of the server channel, and its administrator's commands.
//
//   orvanta-msgserver <settings.ini>                    run the server
//   orvanta-msgserver --sessions <settings.ini>         list the accounts on line
//   orvanta-msgserver --lock <settings.ini> <account>   lock an account
//   orvanta-msgserver --help | --version
#include "admin_commands.h"
#include "log.h"
#include "message_server.h"
#include "program_version.h"
#include "server_settings.h"
#include "session_store.h"
#include "termination_signals.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr const char* usage_text =
    "usage: orvanta-msgserver <settings.ini>                    run the server\n"
    "       orvanta-msgserver --sessions <settings.ini>         list the accounts on line\n"
    "       orvanta-msgserver --lock <settings.ini> <account>   lock an account\n"
    "       orvanta-msgserver --help | --version\n"
    "orvanta-msgserver(8) describes the settings file.\n";

// Exit code 2 tells a wrong command line from 1, a command that was understood but failed. The
// text goes to standard error here, while --help prints it to standard output as the answer asked
// for.
int usage() {
    std::fputs(usage_text, stderr);
    return 2;
}

// Reads the settings and connects to the database they name. Either failure is logged here and
// gives nullptr, so callers just return 1. `settings` is filled whenever a store comes back, which
// is why run_server() may dereference it without a test of its own.
std::unique_ptr<msgserver::SessionStore> open_store(const QString& settings_path,
                                                    std::optional<msgserver::ServerSettings>& settings) {
    QString error;
    settings = msgserver::read_server_settings(settings_path, error);
    if (!settings) {
        msgserver::log_line(QStringLiteral("bad settings: %1").arg(error));
        return nullptr;
    }
    std::unique_ptr<msgserver::SessionStore> store =
        msgserver::SessionStore::open(settings->database, settings->database_timeout_seconds, error);
    if (!store) msgserver::log_line(QStringLiteral("cannot connect to the database: %1").arg(error));
    return store;
}

int run_server(const QString& settings_path, msgserver::TerminationSignals& termination) {
    std::optional<msgserver::ServerSettings> settings;
    std::unique_ptr<msgserver::SessionStore> store = open_store(settings_path, settings);
    if (!store) return 1;
    msgserver::MessageServer server(*settings, std::move(store));
    QString error;
    if (!server.start(error)) {
        msgserver::log_line(error);
        return 1;
    }
    bool stopped_in_order = false;
    termination.watch([&](const char* name) {
        // After a stop that wrote everything, a further signal that arrives before the event loop
        // has ended is ignored.
        if (stopped_in_order) return;
        msgserver::log_line(QStringLiteral("%1 received; stopping").arg(QLatin1String(name)));
        stopped_in_order = server.stop();
        // Just asks the event loop to end; the code given here comes back from exec() below and
        // becomes the exit code of the process.
        QCoreApplication::exit(stopped_in_order ? 0 : 1);
    });
    // Not fatal: the server runs on, but a signal then ends it without stop(), which would have
    // written the online time of its sessions.
    if (!termination.usable())
        msgserver::log_line(QStringLiteral("cannot take SIGTERM and SIGINT; they end the server at once"));
    return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // Help and version are answered before the application object exists and need neither settings
    // nor a database.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(usage_text, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("orvanta-msgserver " ORVANTA_PROGRAM_VERSION "\n", stdout);
        return 0;
    }
    // Before any thread exists: see TerminationSignals.
    msgserver::TerminationSignals termination;
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // A lone argument that begins with two dashes, such as --sessions without its file, is not
    // taken for a settings path and falls through to usage().
    if (arguments.size() == 1 && !arguments[0].startsWith(QLatin1String("--")))
        return run_server(arguments[0], termination);

    std::optional<msgserver::ServerSettings> settings;
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--sessions")) {
        const std::unique_ptr<msgserver::SessionStore> store = open_store(arguments[1], settings);
        // The commands use the store directly on this thread, with no worker and no event loop.
        return store ? msgserver::list_sessions(*store) : 1;
    }
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--lock")) {
        const std::unique_ptr<msgserver::SessionStore> store = open_store(arguments[1], settings);
        return store ? msgserver::lock_account(*store, arguments[2]) : 1;
    }
    return usage();
}
