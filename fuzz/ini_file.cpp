// The ini writer and reader on a real file: whatever the file held before, a key written reads back as
// the value written, and writing the same value again leaves the file byte for byte as it was.
// Names and values are taken as GBK, as they come from the database and the dialogs; the writer stores
// values as they are, so values without CR and LF, names without CR, LF and the line syntax ("=" in a
// key, "[" at its start, "]" in a section) and without blanks at their ends are the ones that must
// read back.
#include <QTemporaryDir>

#include "fuzz_input.h"
#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "platform/text/gbk.h"

namespace {

bool single_line(const QString& text) { return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')); }

// A name that survives the GBK file and cannot be mistaken for line syntax.
bool plain_name(const QString& name) {
    return single_line(name) && name == name.trimmed() && platform::from_gbk(platform::to_gbk(name)) == name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir directory;
    FUZZ_REQUIRE(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("settings.ini"));

    // Layout: section, key and value (each a length byte and GBK bytes), then the file's old content.
    fuzz::Input input(data, size);
    const QString section = platform::from_gbk(input.short_bytes());
    const QString key = platform::from_gbk(input.short_bytes());
    const QString value = platform::from_gbk(input.short_bytes());
    FUZZ_REQUIRE(platform::write_file(path, input.rest()));

    FUZZ_REQUIRE(platform::write_ini_value(path, section, key, value));
    const bool readable = plain_name(section) && !section.contains(QLatin1Char(']')) && plain_name(key) &&
                          !key.contains(QLatin1Char('=')) && !key.startsWith(QLatin1Char('[')) && single_line(value);
    if (!readable) return 0;

    const QString written = platform::from_gbk(platform::to_gbk(value));
    const QString absent = QStringLiteral("\n(absent)");
    FUZZ_REQUIRE(platform::read_ini_value(path, section, key, absent) == written);

    bool read = false;
    const QByteArray first = platform::read_file(path, &read);
    FUZZ_REQUIRE(read);
    FUZZ_REQUIRE(platform::write_ini_value(path, section, key, value));
    FUZZ_REQUIRE(platform::read_file(path) == first);
    return 0;
}
