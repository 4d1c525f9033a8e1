#pragma once
// What one purpose of the hero picker remembers: its heading, sort buttons,
// pick limit, the picks themselves (hero ids in picking order) and the
// purposes whose picks it must not offer.
#include <cstdint>
#include <string>
#include <vector>

#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Object.h"

namespace Module::YingLingNew::SelectHelper::model {

class YLSelectVo : public runtime::Object {
public:
    std::string className() const override { return "YLSelectVo"; }

    int32_t id = 0;
    std::string des;
    std::vector<int32_t> sortArr;
    int32_t curSort = 1;
    // The last ordering mode in force (1 to 5, 10 to 12).
    int32_t supSort = 1;
    bool hasEffect = false;
    // 1: one at a time, 0: any number, n: at most n.
    int32_t selectNum = 1;
    std::vector<Socket::MercId> selectIds;
    std::vector<int32_t> conflicts;
};

}  // namespace Module::YingLingNew::SelectHelper::model
