/*
 * Turns the server's walk message into model objects and keeps them for lookup by step number. The
 * first message goes through initSteps(), which also refills the battle conditions; later ones go
 * through continueStep(), which adds only steps and events. Both append to the same two lists,
 * which stay until clearSteps() empties them. Null records are skipped while parsing, so the
 * lookups can dereference each stored entry untested.
 */
#include "battle/GameBase/MinorFight/model/StepManager.h"

#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"

namespace GameBase::MinorFight::model {

namespace {
std::shared_ptr<StepManager>& stepManagerSlot() {
    static std::shared_ptr<StepManager> slot;
    return slot;
}
}  // namespace

std::shared_ptr<StepManager> StepManager::getInstance() {
    auto& slot = stepManagerSlot();
    if (!slot) slot = std::make_shared<StepManager>();
    return slot;
}

// Drops only the slot's reference: a holder of the old manager keeps it alive, while the next
// getInstance() makes an empty one.
void StepManager::disposeStatic() { stepManagerSlot().reset(); }

void StepManager::initSteps(const Socket::minorFightCmd::SCMD20000& msg) {
    auto& battle = BattleConditionMgr::getIntance();
    // Cleared before the attenders are added, so units of an earlier walk do not mix with the new
    // ones.
    battle.clearBattleCondition();
    for (const auto& rec : msg.a_attenders)
        if (rec) battle.addYlConditions(parseInit(*rec));
    for (const auto& rec : msg.d_exAttends)
        if (rec) battle.addYZYLConditions(parseInit(*rec));
    appendSteps(msg);
}

void StepManager::continueStep(const Socket::minorFightCmd::SCMD20000& msg) { appendSteps(msg); }

void StepManager::appendSteps(const Socket::minorFightCmd::SCMD20000& msg) {
    _steps.reserve(_steps.size() + msg.b_steps.size());
    for (const auto& rec : msg.b_steps)
        if (rec) _steps.push_back(parseStep(*rec));
    _events.reserve(_events.size() + msg.c_events.size());
    for (const auto& rec : msg.c_events)
        if (rec) _events.push_back(parseEvent(*rec));
}

// Builds one unit from an attender record. The skill list is created even when the record has no
// skills, so readers get an empty list and not null.
std::shared_ptr<BattleCondition> StepManager::parseInit(const Socket::minorFightCmd::SCMD20000Init& rec) {
    auto unit = std::make_shared<BattleCondition>();
    unit->battleId = rec.a_Id;
    unit->cfgId = wireInt(rec.b_cfgId);
    unit->maxHp = rec.e_maxHp;
    unit->hp = rec.c_hp;
    unit->lev = wireInt(rec.d_lev);
    unit->advan_lv = wireInt(rec.f_advanLv);
    unit->skills = std::make_shared<std::vector<int32_t>>();
    unit->skills->reserve(rec.g_skills.size());
    for (const auto& skill : rec.g_skills)
        if (skill) unit->skills->push_back(wireInt(skill->a_id));
    // A hero without a table row keeps an empty name.
    auto row = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(unit->cfgId);
    if (row) unit->name = row->name;
    return unit;
}

std::shared_ptr<SingleStep> StepManager::parseStep(const Socket::minorFightCmd::SCMD20000Step& rec) {
    auto step = std::make_shared<SingleStep>();
    step->stepNo = wireInt(rec.a_stepNum);
    for (const auto& move : rec.b_monMove) {
        if (!move) continue;
        // Made only with the first real move, so a list that exists has at least one entry.
        if (!step->MonMoveInfos) step->MonMoveInfos = std::make_shared<SingleStep::Moves>();
        // StepInfo is filled by position, x, y, then unit key, while the record's fields start
        // with the id; reordering StepInfo's members would silently mix these up.
        step->MonMoveInfos->push_back(StepInfo{wireInt(move->b_x), wireInt(move->c_y), wireInt(move->a_id)});
    }
    for (const auto& move : rec.c_playerMove) {
        if (!move) continue;
        if (!step->RoleMoveInfos) step->RoleMoveInfos = std::make_shared<SingleStep::Moves>();
        step->RoleMoveInfos->push_back(StepInfo{wireInt(move->a_x), wireInt(move->b_y), 0});
    }
    step->explor = wireInt(rec.d_explor);
    return step;
}

std::shared_ptr<StepEventInfo> StepManager::parseEvent(const Socket::minorFightCmd::SCMD20000Event& rec) {
    auto info = std::make_shared<StepEventInfo>();
    // The event takes the record's step number as its id, which is why getEventInfo() finds an
    // event by step.
    info->eventId = wireInt(rec.a_stepNum);
    info->eventType = wireInt(rec.b_type);
    info->eventKey = rec.c_key;
    for (const auto& gain : rec.d_gain)
        if (gain) info->gain.push_back(StepGain{wireInt(gain->a_type), static_cast<uint32_t>(wireInt(gain->b_value))});
    for (const auto& goods : rec.e_goods)
        if (goods)
            info->goods.push_back(StepGoods{StepGain::GOODS, wireInt(goods->a_goodsCfgId), wireInt(goods->b_num)});
    info->useStep = wireInt(rec.f_useStep);
    info->bloods.assign(rec.g_bloods.begin(), rec.g_bloods.end());
    return info;
}

// Linear search in order of arrival; of two steps with the same number the earlier one is
// returned, and null when there is none.
std::shared_ptr<SingleStep> StepManager::getSingleStep(int32_t n) const {
    for (const auto& step : _steps)
        if (step->stepNo == n) return step;
    return nullptr;
}

std::shared_ptr<StepEventInfo> StepManager::getEventInfo(int32_t n) const {
    for (const auto& info : _events)
        if (info->eventId == n) return info;
    return nullptr;
}

// With steps 1 to 5 received, 4 is not ended and 5 is. Without steps the answer is false, so an
// empty walk does not count as finished.
bool StepManager::isEnded(int32_t n) const { return !_steps.empty() && n >= _steps.back()->stepNo; }

void StepManager::clearSteps() {
    _steps.clear();
    _events.clear();
}

}  // namespace GameBase::MinorFight::model
