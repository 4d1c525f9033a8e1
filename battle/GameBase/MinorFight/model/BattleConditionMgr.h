#pragma once
// The battle model: the units of both sides and what a battle record says about
// them. One per process, never released.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/GameBase/MinorFight/model/BattleCondition.h"

namespace GameBase::MinorFight::model {

class BattleConditionMgr {
public:
    using Units = std::vector<std::shared_ptr<BattleCondition>>;

    static BattleConditionMgr& getIntance();

    // The account scheme of the server: an id carries the server number above
    // the player's own number.
    static constexpr int32_t ACCOUNT_MODULO = 1000000;
    static bool isMyYL(int64_t accountId);

    void clearBattleCondition();
    void addYlConditions(std::shared_ptr<BattleCondition> unit);
    void addYZYLConditions(std::shared_ptr<BattleCondition> unit);

    const Units& ylConditions() const { return _ylConditions; }
    const Units& yzConditions() const { return _yzConditions; }
    const Units& emylConditions() const { return _emylConditions; }
    const Units& monConditions() const { return _MonConditions; }

private:
    BattleConditionMgr() = default;

    Units _ylConditions;
    Units _yzConditions;
    Units _emylConditions;
    Units _MonConditions;
};

}  // namespace GameBase::MinorFight::model
