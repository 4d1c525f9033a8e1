/*
 * Orders the summon kinds, copies the free uses of a counts message onto them and looks one up by
 * type.
 */
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/SummonKinds.h"

#include <algorithm>
#include <string>

#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "net/Socket/yinglingCmd/SCMD1528.h"

namespace Module::YingLingNew::ZhaoHuan::model {

std::vector<SummonKinds::Kind> SummonKinds::sorted(std::vector<Kind> kinds) {
    // Null kinds go first, because the comparison below, applyFreeUses and find all read through
    // the pointers unchecked.
    kinds.erase(std::remove(kinds.begin(), kinds.end(), nullptr), kinds.end());
    // Types 1, 2 and 10 come out as 1, 10, 2. The sort is stable, so kinds of equal type keep
    // their given order.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const Kind& a, const Kind& b) { return std::to_string(a->type) < std::to_string(b->type); });
    return kinds;
}

void SummonKinds::applyFreeUses(const std::vector<Kind>& kinds,
                                const std::shared_ptr<Socket::yinglingCmd::SCMD1528>& counts) {
    if (!counts) return;
    for (const auto& kind : kinds) {
        for (const auto& entry : counts->a_arr) {
            if (!entry || SummonKinds::bits(entry->a_type) != kind->type) continue;
            kind->restimes = SummonKinds::bits(entry->b_times);
            break;
        }
    }
}

SummonKinds::Kind SummonKinds::find(const std::vector<Kind>& kinds, int32_t type) {
    for (const auto& kind : kinds)
        if (kind->type == type) return kind;
    return nullptr;
}

}  // namespace Module::YingLingNew::ZhaoHuan::model
