#pragma once
// Fixed stats the server sends apart from the bag, by id.
#include <cstdint>

namespace Module::Item::Record {

class ItemAttri {
public:
    int32_t id = 0;
    int32_t atk = 0;
    int32_t def = 0;
    int32_t hp = 0;
};

}  // namespace Module::Item::Record
