#pragma once
// The recording side of the fake plug-ins. Every fake export appends its call (DLL, function, arguments
// as texts) to one in-process log and answers from the test's scenario: answers scripted per function
// are used in order (the last one repeats), otherwise the fake's default applies.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace fakes {

struct Call {
    QString dll;
    QString function;
    QStringList arguments;
};

// Test side.
void reset();
void set_answers(const QString& function, const QStringList& answers);
void set_answer(const QString& function, const QString& answer);
// Runs with every call as it is recorded, to see the program's state in the middle of its work.
void set_call_observer(std::function<void(const Call&)> observer);
const std::vector<Call>& calls();
std::vector<Call> calls_of(const QString& function);
// "function(arg1, arg2, ...)" per call, for readable assertions on sequences.
QStringList call_lines();

// Fake side.
void record(const char* dll, const char* function, QStringList arguments);
// Appends a line to the call log file of a program under test (nothing without one).
void log_line(const QString& line);
std::optional<QString> next_answer(const QString& function);
// Keeps a GBK copy of text alive until the next call of the same function; for text results.
const char* hold_text(const char* function, const QString& text);
// Argument formatting.
QString text(const char* gbk);
QString number(int64_t value);

// Record the call, then answer: the scripted integer or text, else the default.
int32_t answer_int(const char* dll, const char* function, QStringList arguments, int32_t default_answer);
const char* answer_text(const char* dll, const char* function, QStringList arguments, const QString& default_answer);

}  // namespace fakes
