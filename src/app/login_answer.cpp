/*
 * Splits the login plug-in's answer and sorts the fields into one outcome. The checks run in
 * order, so a lone "-1" is cancelled, not too few fields.
 */
#include "app/login_answer.h"

namespace shell {

QStringList split_login_answer(const QString& answer) { return answer.split(QStringLiteral("｜"), Qt::KeepEmptyParts); }

LoginOutcome classify_login(const QStringList& fields) {
    if (!fields.isEmpty() && fields.first() == QLatin1String("-1")) return LoginOutcome::cancelled;
    if (fields.size() < 2) return LoginOutcome::too_few_fields;
    if (fields.at(0).isEmpty() || fields.at(1).isEmpty()) return LoginOutcome::empty_field;
    return LoginOutcome::accepted;
}

}  // namespace shell
