#pragma once
// An emblem's attribute: its code text and value.
#include <cstdint>
#include <string>

namespace Module::emblem::vo {

class EmblemAtt {
public:
    std::string type = "att";
    int32_t value = 0;
};

}  // namespace Module::emblem::vo
