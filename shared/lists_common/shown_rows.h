#pragma once
// Whether a list view (by handle) already shows exactly the rows a refill would give it, so that an
// unchanged refresh can leave it alone: no reset, no new layout, the selection and scroll position kept.
#include <orvanta_sdk.h>

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "platform/text/gbk.h"

namespace lists_common {

struct ShownRow {
    int32_t value = 0;
    QStringList texts;  // the caption, then the sub-items
};

// True when the list holds these rows in this order: the same values, image and texts.
inline bool list_shows(int32_t list, const std::vector<ShownRow>& rows, int32_t image) {
    if (orv_list_count(list) != int32_t(rows.size())) return false;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto index = int32_t(row);
        if (orv_list_item_value(list, index) != rows[row].value || orv_list_item_image(list, index) != image)
            return false;
        for (qsizetype column = 0; column < rows[row].texts.size(); ++column) {
            const char* shown = orv_list_item_text(list, index, int32_t(column));
            if (shown == nullptr || platform::to_gbk(rows[row].texts[column]) != QByteArray(shown)) return false;
        }
    }
    return true;
}

}  // namespace lists_common
