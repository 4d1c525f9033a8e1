#pragma once
// One battle unit: a hero or monster as battle records and the walk name it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GameBase::MinorFight::model {

class BattleCondition {
public:
    int32_t battleId = 0;
    int32_t cfgId = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t accountId = 0;
    int32_t lev = 0;
    std::string name;
    int32_t advan_lv = 0;
    // Null for enemy heroes and monsters.
    std::shared_ptr<std::vector<int32_t>> skills;
};

}  // namespace GameBase::MinorFight::model
