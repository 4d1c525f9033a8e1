#pragma once
// The transfer rules' tables and heroes as the game holds them: the hero
// store's experience rows and formulas, the transfer cost table, the skill
// tables and the awakening state.
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverRules.h"

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::YLDeliver::view {

class YLDeliverStoreTables : public DeliverTables {
public:
    int32_t killExp(int32_t star, int32_t lv) override;
    int32_t room(int32_t star, int32_t lv, int32_t cap, int32_t exp) override;
    int32_t levelsGained(int32_t star, int32_t lv, int32_t cap, int32_t exp) override;
    int32_t costNum(int32_t type, int32_t value) override;
    int32_t talentCostNum(int32_t type, int32_t value) override;
};

// The hero as the rules read it. A hero without a config row reads as star 0
// and rank 0 (logged): it offers nothing beyond the level transfer.
DeliverHero deliverHeroOf(const Start::model::vo::MercBaseInfo& merc);

}  // namespace Module::YingLingNew::YLDeliver::view
