#include "assistant_memory.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/files/ini_file.h"

namespace {

const QString section = QStringLiteral("assistant_window");

// The employee number comes from the login: used as the key as it is when it is plain letters and
// digits, otherwise as "_" and the hex digits of its UTF-8 bytes, so that no number can break a line
// or a section of the file, nor collide with a plain one.
QString employee_key(const QString& employee) {
    static const QRegularExpression plain(QStringLiteral("^[0-9A-Za-z]+$"));
    if (plain.match(employee).hasMatch()) return employee;
    return QLatin1Char('_') + QString::fromLatin1(employee.toUtf8().toHex());
}

}  // namespace

std::optional<RememberedPlace> remembered_place(const QString& settings_file, const QString& employee) {
    if (employee.isEmpty()) return std::nullopt;
    const QStringList fields =
        platform::read_ini_value(settings_file, section, employee_key(employee)).split(QLatin1Char(','));
    if (fields.size() != 4) return std::nullopt;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = fields[i].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
    }
    const QSize size(numbers[2], numbers[3]);
    return RememberedPlace{QPoint(numbers[0], numbers[1]), size.isEmpty() ? QSize() : size};
}

bool remember_place(const QString& settings_file, const QString& employee, const RememberedPlace& place) {
    if (employee.isEmpty()) return false;
    const QSize size = place.size.isEmpty() ? QSize(0, 0) : place.size;
    const QString value = QStringLiteral("%1,%2,%3,%4")
                              .arg(place.position.x())
                              .arg(place.position.y())
                              .arg(size.width())
                              .arg(size.height());
    return platform::write_ini_value(settings_file, section, employee_key(employee), value);
}
