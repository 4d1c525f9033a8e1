#pragma once
// One level row of the talent preview: the level label, what it gives, the
// training time (attributes) and whether it is an attribute (0) or skill (1) row.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Object.h"

namespace Module::skill::vo {

class ShowVo : public runtime::Object {
public:
    static constexpr int32_t ATTRIBUTE = 0;
    static constexpr int32_t SKILL = 1;

    ShowVo(std::string lv, std::string description, std::string cd, int32_t kind)
        : lvStr(std::move(lv)), desc(std::move(description)), cdStr(std::move(cd)), type(kind) {}

    std::string lvStr;
    std::string desc;
    std::string cdStr;
    int32_t type = ATTRIBUTE;
};

}  // namespace Module::skill::vo
