#pragma once
// One row of "fairy_attri.xml": one level of one fairy.
#include <cstdint>
#include <string>

namespace Module::Fairy::vo {

class FairyAttriVo {
public:
    // The fairy's item definition.
    int32_t id = 0;
    int32_t lv = 0;
    std::string des;
    // Experience from this level to the next; 0 at the top.
    int32_t exp = 0;
    // Experience a fairy of this id and level gives when eaten.
    int32_t eat_exp = 0;
};

}  // namespace Module::Fairy::vo
