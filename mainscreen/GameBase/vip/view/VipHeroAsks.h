#pragma once
// What the VIP views and the daily award window ask the heroes: a hero's
// definition, its details window and the hero an item is material of.
#include <cstdint>
#include <optional>

#include "services/common/Seams/Seam.h"

namespace GameBase::vip::view {

struct VipHeroAsks {
    static constexpr const char* NAME = "VipHeroAsks";
    struct Hero {
        int32_t rank = 0;
        int32_t star = 0;
    };
    virtual ~VipHeroAsks() = default;
    virtual std::optional<Hero> hero(int32_t /*roleCfg*/) {
        common::Seams::unanswered(NAME, "hero");
        return std::nullopt;
    }
    virtual void showHero(int32_t /*roleCfg*/) { common::Seams::unanswered(NAME, "showHero"); }
    // The hero whose material is this item; below 1 when none.
    virtual int32_t materialHero(int32_t /*itemId*/) {
        common::Seams::unanswered(NAME, "materialHero");
        return 0;
    }
};

}  // namespace GameBase::vip::view
