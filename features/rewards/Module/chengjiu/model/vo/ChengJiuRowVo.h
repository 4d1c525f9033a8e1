#pragma once
// What the achievements page shows of one record: the level's reward and
// description, whether it can be claimed, the levels reached (star) and the
// progress, the current value capped at the target.
#include <cstdint>
#include <string>

namespace Module::chengjiu::model::vo {

struct ChengJiuRowVo {
    int32_t id = 0;
    int32_t numTxt = 0;
    std::string tipTxt = {};
    bool onBtn = false;
    int32_t star = 0;
    int32_t currNum = 0;
    int32_t totalNum = 0;
    int32_t state = 0;
    // The level has a table row (reward and description are known).
    bool hasConst = false;
};

}  // namespace Module::chengjiu::model::vo
