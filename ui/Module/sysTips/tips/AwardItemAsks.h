#pragma once
// What the award tips ask the item feature: an item's record, how many the
// player owns, and a collection's attribute bonus text.
#include <cstdint>
#include <optional>
#include <string>

#include "services/common/Seams/Seam.h"

namespace Module::sysTips::tips {

struct AwardItemRecord {
    int32_t id = 0;
    std::string name;
    std::string iconPath;
    std::string describe;
    int32_t quality = 0;
    int32_t roleCfg = 0;  // the hero the item stands for, 0 for none
};

struct AwardItemAsks {
    static constexpr const char* NAME = "AwardItemAsks";
    virtual ~AwardItemAsks() = default;

    // None for an id without a row.
    virtual std::optional<AwardItemRecord> item(int32_t /*id*/) {
        common::Seams::unanswered(NAME, "item");
        return std::nullopt;
    }
    virtual int32_t ownedCount(int32_t /*id*/) {
        common::Seams::unanswered(NAME, "ownedCount");
        return 0;
    }
    // "" for none.
    virtual std::string attributeText(const std::string& /*name*/, int32_t /*value*/) {
        common::Seams::unanswered(NAME, "attributeText");
        return {};
    }
};

}  // namespace Module::sysTips::tips
