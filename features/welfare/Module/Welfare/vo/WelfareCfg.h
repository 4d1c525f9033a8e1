#pragma once
// One welfare row of "welfare.xml" (goal rewards are the rows with id 200 and up).
#include <cstdint>
#include <string>

namespace Module::Welfare::vo {

struct WelfareCfg {
    // Award kinds of `type`.
    static constexpr int32_t NONE = 0, ITEM = 1, HERO = 2, DIAMOND = 3, WOOD = 4, GOLD = 5;

    int32_t id = 0;
    int32_t process = 0;
    int32_t type = 0;
    int32_t value = 0;  // item id (ITEM) or hero id (HERO)
    int32_t num = 0;
    std::string name;
    std::string des;
    std::string des2;
    int32_t state = 0;  // run time: 0 goal not met, 1 can be taken, 2 taken
    bool is_select = false;
};

}  // namespace Module::Welfare::vo
