#pragma once
// One row of "title.xml".
#include <cstdint>
#include <string>

namespace Module::title::vo {

struct TitleInfoVo {
    int32_t id = 0;
    int32_t titleType = 0;  // 4 is the guild titles' type
    int32_t titleId = 0;
    std::string titleName;
    int32_t minRank = 0;
    int32_t maxRank = 0;
    std::string attrType;  // an attribute name ItemManager::des_to_type knows
    int32_t attrValue = 0;
    int32_t titleColor = 0;  // colour grade
    std::string desc;

    // The server names titles by type and id: "2_7".
    std::string uid() const { return std::to_string(titleType) + "_" + std::to_string(titleId); }
};

}  // namespace Module::title::vo
