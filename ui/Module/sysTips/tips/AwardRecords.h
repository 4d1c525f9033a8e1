#pragma once
// What the award tips need to know about items and heroes. The item and hero
// features come after this library and answer through AwardItemAsks and
// AwardHeroAsks; without them (and for an id without a row) there is no record
// and a tip shows the award without name and icon.
#include <cstdint>
#include <optional>
#include <string>

#include "ui/Module/sysTips/tips/AwardHeroAsks.h"
#include "ui/Module/sysTips/tips/AwardItemAsks.h"

namespace Module::sysTips::tips {

struct AwardRecords {
    static std::optional<AwardItemRecord> findItem(int32_t id) {
        return common::Seams::Seam<AwardItemAsks>::ask().item(id);
    }
    static std::optional<AwardHeroRecord> findHero(int32_t id) {
        return common::Seams::Seam<AwardHeroAsks>::ask().hero(id);
    }
    static int32_t owned(int32_t id) { return common::Seams::Seam<AwardItemAsks>::ask().ownedCount(id); }
    // The attribute bonus text of a collection ("" for none).
    static std::string attribute(const std::string& name, int32_t value) {
        return common::Seams::Seam<AwardItemAsks>::ask().attributeText(name, value);
    }
};

}  // namespace Module::sysTips::tips
