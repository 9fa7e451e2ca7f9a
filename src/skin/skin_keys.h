#pragma once
// The keys of a style section of css.ini, in the order the theme export writes them, with the values
// of the default content.
#include <QString>

#include <vector>

namespace shell {

struct SkinKey {
    QString name;
    // Value in the default content; has_default is false for the key the default content leaves out.
    QString default_value;
    bool has_default = true;
};

const std::vector<SkinKey>& skin_keys();

}  // namespace shell
