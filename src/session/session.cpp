/*
 * Keeps the one Session in a function-local static, which the helpers here read or reset.
 */
#include "session/session.h"

#include "platform/units/canvas.h"

namespace shell {

Session& session() {
    static Session the_session;
    return the_session;
}

QString user_record_element(int number) {
    const QStringList& record = session().user_record;
    // Number 1 maps to index 0; anything outside the list gives a null QString.
    return number >= 1 && number <= record.size() ? record.at(number - 1) : QString();
}

QString employee_number() { return user_record_element(1); }

void release_session() { session() = Session{}; }

}  // namespace shell
