#pragma once
// The login plug-in's answer: "｜"-separated fields, the first "-1" when the user cancelled.
#include <QString>
#include <QStringList>

namespace shell {

enum class LoginOutcome { cancelled, too_few_fields, empty_field, accepted };

// The fields of the answer, empty fields kept.
QStringList split_login_answer(const QString& answer);
// What the start-up does with the fields: cancelled when the first is "-1" (however many there are),
// too few fields below two, an empty first or second field, otherwise accepted.
LoginOutcome classify_login(const QStringList& fields);

}  // namespace shell
