#pragma once
// Texts the SDK functions hand back: GBK bytes owned by the platform, kept per function (one
// ReturnedTexts each), thread and handle, valid until the same function is called again on the same
// handle.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <unordered_map>

#include "platform/text/gbk.h"

namespace platform {

class ReturnedTexts {
public:
    const char* keep(int32_t handle, const QString& text) {
        QByteArray& kept = texts_[handle];
        kept = to_gbk(text);
        return kept.constData();
    }

private:
    std::unordered_map<int32_t, QByteArray> texts_;
};

}  // namespace platform
