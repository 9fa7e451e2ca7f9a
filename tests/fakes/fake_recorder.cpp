/*
 * Keeps one scenario per process, holding the recorded calls, the scripted answers and the texts
 * handed out, and serves both tests and fake exports from it. A fake first records its call, which
 * also writes the log file and runs the observer, and then takes the next scripted answer or its
 * default. Text answers are converted to GBK and kept in the scenario, so their pointers outlive
 * the call. There is no locking, so calls are expected from one thread at a time.
 */
#include "fake_recorder.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include "platform/text/gbk.h"

namespace fakes {
namespace {

// answered counts how many answers each function has used up. held_texts owns the bytes behind the
// pointers that hold_text returns.
struct Scenario {
    std::vector<Call> calls;
    QHash<QString, QStringList> answers;
    QHash<QString, int> answered;
    QHash<QString, QByteArray> held_texts;
    std::function<void(const Call&)> observer;
};

// A program under test (a child process) gets its scenario from files the test names in the
// environment: ORVANTA_FAKE_SCRIPT holds one line per function, "function<TAB>answer<TAB>answer...",
// and every call is appended to ORVANTA_FAKE_LOG as it happens.
void load_script(Scenario& scenario) {
    const QString path = qEnvironmentVariable("ORVANTA_FAKE_SCRIPT");
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        QStringList fields = line.split(QLatin1Char('\t'));
        const QString function = fields.takeFirst();
        // The line "f<TAB>1<TAB>0" gives f the answers 1 and 0. A later line for the same function
        // replaces the earlier one, and a name without answers counts as unscripted.
        scenario.answers.insert(function, fields);
    }
}

// The script file is read once, on first use, so the environment variable must be set before that.
Scenario& scenario() {
    static Scenario instance = [] {
        Scenario loaded;
        load_script(loaded);
        return loaded;
    }();
    return instance;
}

void append_to_log(const QString& line) {
    static const QString path = qEnvironmentVariable("ORVANTA_FAKE_LOG");
    if (path.isEmpty()) return;
    // Opened and closed for each line, so what was logged stays in the file if the program later
    // crashes.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    // Line breaks inside arguments are escaped to keep one call on one line.
    QString escaped = line;
    escaped.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    file.write(escaped.toUtf8() + "\n");
}

}  // namespace

// Starts empty and does not read the script file again. It also drops the observer and the held
// texts, so pointers from hold_text become invalid.
void reset() { scenario() = Scenario(); }

void set_answers(const QString& function, const QStringList& answers) {
    scenario().answers.insert(function, answers);
    // Forgetting the count makes the new list start at its first answer.
    scenario().answered.remove(function);
}

void set_answer(const QString& function, const QString& answer) { set_answers(function, {answer}); }

void set_call_observer(std::function<void(const Call&)> observer) { scenario().observer = std::move(observer); }

const std::vector<Call>& calls() { return scenario().calls; }

std::vector<Call> calls_of(const QString& function) {
    std::vector<Call> matching;
    for (const Call& call : scenario().calls)
        if (call.function == function) matching.push_back(call);
    return matching;
}

QStringList call_lines() {
    QStringList lines;
    for (const Call& call : scenario().calls)
        lines << call.function + QLatin1Char('(') + call.arguments.join(QStringLiteral(", ")) + QLatin1Char(')');
    return lines;
}

void record(const char* dll, const char* function, QStringList arguments) {
    scenario().calls.push_back({QString::fromUtf8(dll), QString::fromUtf8(function), std::move(arguments)});
    const Call& call = scenario().calls.back();
    append_to_log(call.function + QLatin1Char('(') + call.arguments.join(QStringLiteral(", ")) + QLatin1Char(')'));
    // Runs after the call is stored and logged, so the observer already finds it in calls().
    if (scenario().observer) scenario().observer(call);
}

void log_line(const QString& line) { append_to_log(line); }

std::optional<QString> next_answer(const QString& function) {
    const auto scripted = scenario().answers.constFind(function);
    if (scripted == scenario().answers.constEnd() || scripted->isEmpty()) return std::nullopt;
    int& used = scenario().answered[function];
    // With the answers "a" and "b" the count goes 0, 1, 2 and the index 0, 1, 1, giving a, b, b.
    const QString answer = scripted->at(std::min<qsizetype>(used, scripted->size() - 1));
    ++used;
    return answer;
}

// Each function has a single buffer, so a second call replaces the text of the first, while texts
// of other functions stay valid.
const char* hold_text(const char* function, const QString& text) {
    QByteArray& held = scenario().held_texts[QString::fromUtf8(function)];
    held = platform::to_gbk(text);
    return held.constData();
}

QString text(const char* gbk) { return gbk == nullptr ? QStringLiteral("<null>") : platform::from_gbk(gbk); }

QString number(int64_t value) { return QString::number(value); }

int32_t answer_int(const char* dll, const char* function, QStringList arguments, int32_t default_answer) {
    record(dll, function, std::move(arguments));
    const auto answer = next_answer(QString::fromUtf8(function));
    return answer ? answer->toInt() : default_answer;
}

const char* answer_text(const char* dll, const char* function, QStringList arguments, const QString& default_answer) {
    record(dll, function, std::move(arguments));
    const auto answer = next_answer(QString::fromUtf8(function));
    return hold_text(function, answer ? *answer : default_answer);
}

}  // namespace fakes
