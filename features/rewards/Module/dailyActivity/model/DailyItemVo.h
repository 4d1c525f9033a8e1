#pragma once
// One time slot of the day's schedule: its window (server seconds) and the
// activities running in it, without repeats, in the order of the reply.
#include <cstdint>
#include <string>
#include <vector>

namespace Module::dailyActivity::model {

struct DailyItemVo {
    int32_t beginTime = 0;
    int32_t endTime = 0;
    std::vector<int32_t> idList;

    std::string id() const { return std::to_string(beginTime) + "_" + std::to_string(endTime); }
};

}  // namespace Module::dailyActivity::model
