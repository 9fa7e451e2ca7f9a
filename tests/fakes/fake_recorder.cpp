#include "fake_recorder.h"

#include <QHash>

#include "platform/text/gbk.h"

namespace fakes {
namespace {

struct Scenario {
    std::vector<Call> calls;
    QHash<QString, QStringList> answers;
    QHash<QString, int> answered;
    QHash<QString, QByteArray> held_texts;
};

Scenario& scenario() {
    static Scenario instance;
    return instance;
}

}  // namespace

void reset() { scenario() = Scenario(); }

void set_answers(const QString& function, const QStringList& answers) {
    scenario().answers.insert(function, answers);
    scenario().answered.remove(function);
}

void set_answer(const QString& function, const QString& answer) { set_answers(function, {answer}); }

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
}

std::optional<QString> next_answer(const QString& function) {
    const auto scripted = scenario().answers.constFind(function);
    if (scripted == scenario().answers.constEnd() || scripted->isEmpty()) return std::nullopt;
    int& used = scenario().answered[function];
    const QString answer = scripted->at(std::min<qsizetype>(used, scripted->size() - 1));
    ++used;
    return answer;
}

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

const char* answer_text(const char* dll, const char* function, QStringList arguments,
                        const QString& default_answer) {
    record(dll, function, std::move(arguments));
    const auto answer = next_answer(QString::fromUtf8(function));
    return hold_text(function, answer ? *answer : default_answer);
}

}  // namespace fakes
