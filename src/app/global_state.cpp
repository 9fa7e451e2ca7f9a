#include "app/global_state.h"

namespace shell {

QStringList user_record;
int32_t connection_handle = 0;
QString current_employee;
QString run_directory;

QString user_record_element(int number) {
    return number >= 1 && number <= user_record.size() ? user_record.at(number - 1) : QString();
}

QString employee_number() { return user_record_element(1); }

}  // namespace shell
