#pragma once
// One achievement level of "chengjiu.xml": its description and reward amount.
#include <cstdint>
#include <string>

namespace Module::chengjiu::model::vo {

struct ConstVo {
    int32_t id = 0;
    int32_t level = 0;
    std::string des;
    int32_t stone = 0;

    static std::string uidOf(int32_t id, int32_t level) { return std::to_string(id) + "_" + std::to_string(level); }
    std::string uid() const { return uidOf(id, level); }
};

}  // namespace Module::chengjiu::model::vo
