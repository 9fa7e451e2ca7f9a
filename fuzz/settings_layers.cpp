// The layers the settings are read from and written to, over fuzzed locations (directories that may
// coincide) and a fuzzed set of files that exist. A writable program directory keeps every file; else
// a file is written to the employee's directory, read from there when it exists and else from the
// program directory, and a key the site sets (the database settings among them) comes from the first
// of the employee's, the site's and the program directory's files that exists.
#include <QSet>
#include <QString>
#include <QStringList>

#include "fuzz_input.h"
#include "platform/files/user_files.h"

namespace {

const QString database_settings = QStringLiteral("sys_set.edb");

QString directory(fuzz::Input& input) {
    QString text = QString::fromUtf8(input.short_bytes());
    if (!text.endsWith(u'/')) text += u'/';
    return text;
}

// The first path of the layers that exists, else the last one.
QString first_existing(const QStringList& layers, const platform::FileExists& exists) {
    for (const QString& path : layers)
        if (exists(path)) return path;
    return layers.back();
}

void check_name(const platform::FileLocations& places, const QString& name, const platform::FileExists& exists) {
    const QString program_file = places.program_directory + name;
    const QStringList layers = platform::site_setting_files(places, name);
    const QString settings_file = platform::file_to_write(places, name, platform::UserFileKind::settings);
    const QString log_file = platform::file_to_write(places, name, platform::UserFileKind::log);
    if (places.program_directory_writable) {
        FUZZ_REQUIRE(layers == QStringList{program_file});
        FUZZ_REQUIRE(settings_file == program_file && log_file == program_file);
    } else {
        FUZZ_REQUIRE(layers == (QStringList{places.user_settings_directory + name,
                                            places.site_settings_directory + name, program_file}));
        FUZZ_REQUIRE(settings_file == places.user_settings_directory + name);
        FUZZ_REQUIRE(log_file == places.user_log_directory + name);
    }
    // Reading takes the file written when it exists, else the program directory's: the site's directory
    // is a layer of the site's keys only.
    FUZZ_REQUIRE(platform::file_to_read(places, name, platform::UserFileKind::settings, exists) ==
                 first_existing({settings_file, program_file}, exists));
    FUZZ_REQUIRE(platform::file_to_read(places, name, platform::UserFileKind::log, exists) ==
                 first_existing({log_file, program_file}, exists));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Layout: the writable flag, the four directories and a file name (each a length byte and UTF-8),
    // then one byte per candidate file telling whether it exists.
    fuzz::Input input(data, size);
    platform::FileLocations places;
    places.program_directory_writable = (input.byte() & 1) != 0;
    places.program_directory = directory(input);
    places.user_settings_directory = directory(input);
    places.user_log_directory = directory(input);
    places.site_settings_directory = directory(input);
    const QString name = QString::fromUtf8(input.short_bytes());

    QSet<QString> present;
    for (const QString& file : {name, database_settings})
        for (const QString* place : {&places.program_directory, &places.user_settings_directory,
                                     &places.user_log_directory, &places.site_settings_directory})
            if ((input.byte() & 1) != 0) present.insert(*place + file);
    const platform::FileExists exists = [&present](const QString& path) { return present.contains(path); };

    check_name(places, name, exists);
    check_name(places, database_settings, exists);
    // The database settings are a key the site sets; a writable program directory keeps its own even
    // when it has none yet.
    const QString database_file = platform::database_settings_to_read(places, exists);
    if (places.program_directory_writable)
        FUZZ_REQUIRE(database_file == places.program_directory + database_settings);
    else
        FUZZ_REQUIRE(database_file == first_existing(platform::site_setting_files(places, database_settings), exists));
    return 0;
}
