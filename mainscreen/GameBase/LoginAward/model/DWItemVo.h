#pragma once
// One day of the daily login award as a view shows it.
#include <cstdint>
#include <vector>

namespace GameBase::LoginAward::model {

class DWItemVo {
public:
    struct Good {
        int32_t id = 0;
        int32_t num = 0;
        bool operator==(const Good&) const = default;
    };

    int32_t dayTh = 0;
    bool isGone = false;
    bool canGet = false;
    int32_t blick = 0;
    bool showDiamond = false;
    // In display order.
    std::vector<Good> goods;
};

}  // namespace GameBase::LoginAward::model
