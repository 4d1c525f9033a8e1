#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"

#include "core/Config/AccountInfo.h"

namespace GameBase::MinorFight::model {

BattleConditionMgr& BattleConditionMgr::getIntance() {
    static BattleConditionMgr instance;
    return instance;
}

bool BattleConditionMgr::isMyYL(int64_t accountId) {
    return accountId % ACCOUNT_MODULO == static_cast<int64_t>(Config::AccountInfo::id);
}

void BattleConditionMgr::clearBattleCondition() {
    _ylConditions.clear();
    _yzConditions.clear();
    _emylConditions.clear();
    _MonConditions.clear();
}

void BattleConditionMgr::addYlConditions(std::shared_ptr<BattleCondition> unit) {
    if (unit) _ylConditions.push_back(std::move(unit));
}

void BattleConditionMgr::addYZYLConditions(std::shared_ptr<BattleCondition> unit) {
    if (unit) _yzConditions.push_back(std::move(unit));
}

}  // namespace GameBase::MinorFight::model
