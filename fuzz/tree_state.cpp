// The saved state of the module tree: any stored text is taken apart without fault, and a state the Shell
// saved reads back as the root and the expanded ids it was made of.
#include "fuzz_input.h"
#include "menu/module_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const shell::SavedTreeState parsed = shell::parse_tree_state(text);
    if (parsed.root)
        FUZZ_REQUIRE(text.contains(QLatin1Char('[')) && text.contains(QLatin1Char(']')));
    else
        FUZZ_REQUIRE(parsed.expanded_ids.isEmpty());
    for (const QString& id : parsed.expanded_ids)
        FUZZ_REQUIRE(!id.contains(QLatin1Char('.')) && !id.contains(QLatin1Char('[')) &&
                     !id.contains(QLatin1Char(']')));

    // The same bytes read as a root and item values.
    fuzz::Input input(data, size);
    const int32_t root = int32_t(input.u32());
    QList<int32_t> values;
    while (input.remaining() >= 4) values << int32_t(input.u32());
    const QString saved = shell::tree_state_text(root, values);
    const shell::SavedTreeState restored = shell::parse_tree_state(saved);
    FUZZ_REQUIRE(restored.root == root);
    FUZZ_REQUIRE(restored.expanded_ids.size() == values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        FUZZ_REQUIRE(restored.expanded_ids.at(i) == QString::number(values.at(i)));
    return 0;
}
