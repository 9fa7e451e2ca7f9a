#include "date_text.h"

#include <QDate>
#include <QRegularExpression>

bool is_date_text(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([1-9][0-9]{3})年([1-9][0-9]?)月([1-9][0-9]?)日$"));
    const QRegularExpressionMatch match = form.match(text);
    return match.hasMatch() &&
           QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()).isValid();
}
