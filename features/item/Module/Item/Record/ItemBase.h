#pragma once
// One owned stack of items; world id -1 marks an empty grid placeholder.
#include <cstdint>
#include <memory>
#include <vector>

namespace Socket::itemCmd {
class SCMDItemAttri;
}

namespace Module::Item::Record {

class ItemBase {
public:
    int32_t world_id = 0;
    int32_t cfg_id = 0;
    // The hero wearing it; 0 while it lies in the bag.
    int32_t role_id = 0;
    int32_t is_bind = 0;
    // 0 normal, 1 new, 2 locked.
    int32_t state = 0;
    int32_t stack_num = 0;
    int32_t strong = 0;
    int32_t rank = 0;
    std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemAttri>> attri;
    int32_t exp = 0;

    static constexpr int32_t STATE_NEW = 1;
    static constexpr int32_t STATE_LOCKED = 2;
};

}  // namespace Module::Item::Record
