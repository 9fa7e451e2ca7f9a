// The login plug-in's answer (GBK text) split into fields and classified.
#include "app/login_answer.h"
#include "fuzz_input.h"
#include "platform/text/gbk.h"

// Checks the splitting first, because the expected outcome is then worked out from the fields
// themselves.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString answer = platform::from_gbk(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString separator = QStringLiteral("｜");
    const QStringList fields = shell::split_login_answer(answer);
    // Empty fields count too: "a｜｜b" has three, and an empty answer has one, so first() below is
    // always valid.
    FUZZ_REQUIRE(fields.size() == answer.count(separator) + 1);
    FUZZ_REQUIRE(fields.join(separator) == answer);

    const shell::LoginOutcome outcome = shell::classify_login(fields);
    // The order matters: a lone "-1" has fewer than two fields but must count as cancelled.
    if (fields.first() == QStringLiteral("-1"))
        FUZZ_REQUIRE(outcome == shell::LoginOutcome::cancelled);
    else if (fields.size() < 2)
        FUZZ_REQUIRE(outcome == shell::LoginOutcome::too_few_fields);
    else if (fields.at(0).isEmpty() || fields.at(1).isEmpty())
        FUZZ_REQUIRE(outcome == shell::LoginOutcome::empty_field);
    else
        FUZZ_REQUIRE(outcome == shell::LoginOutcome::accepted);
    return 0;
}
