// Report lines of each battle action and buff tick, with the health changes
// they apply to the battle model, buff effects, and the timed notices (anger
// changes, assist heroes).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/SkillBuffInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "net/Socket/minorFightCmd/SCMD2100ON.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace GameBase::MinorFight::view {

using Log::controller::SLOG;

namespace {

using model::BattleConditionMgr;

// A text table that cannot be read must not stop the battle.
std::string T(int32_t id) { return Config::LanguageConfig::textOrNumber(id); }

// Text numbers of the report pieces.
enum : int32_t {
    TICK_MAX_UP = 951,
    TICK_MAX_DOWN = 952,
    TICK_DAMAGE = 953,
    TICK_DAMAGE_MID = 954,
    TICK_DAMAGE_END = 955,
    TICK_HEAL = 956,
    TICK_HEAL_MID = 957,
    TICK_HEAL_END = 958,
    TICK_DEATH = 959,
    SELF_LOSS = 960,
    SELF_LOSS_END = 961,
    SELF_GAIN = 962,
    SELF_GAIN_END = 963,
    SELF_DEATH = 964,
    SKILL = 965,
    CRITICAL = 966,
    DODGE = 967,
    BLOCK = 968,
    HIT_DAMAGE = 969,
    HIT_DAMAGE_END = 970,
    HIT_HEAL = 971,
    HIT_HEAL_END = 972,
    HIT_DEATH = 973,
    BUFF_ENDS = 974,
    BUFF_END = 976,
    ASSIST_1 = 977,
    ASSIST_2 = 978,
};

std::string magnitude(int32_t value) { return std::to_string(std::llabs(static_cast<long long>(value))); }

constexpr const char* REPORT_LOG = "[MinorViewEventCenter] ";

}  // namespace

void MinorViewEventCenter::addLines(const std::string& text, std::vector<std::string>& into) const {
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        into.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return;
        start = end + 1;
    }
}

void MinorViewEventCenter::refreshBar(int32_t battleId) {
    auto& s = scene();
    switch (_conditionMgr->getYLType(battleId)) {
        case BattleConditionMgr::YL_OWN:
        case BattleConditionMgr::YL_ASSIST: s.updateMercBlood(_conditionMgr->getYLCondition(battleId)); break;
        case BattleConditionMgr::YL_ENEMY: s.updateEnemyBlood(_conditionMgr->getEmCodition(battleId)); break;
        default: s.updateMonsterBlood(_conditionMgr->getMonCondition(battleId)); break;
    }
    s.updateAuras();
}

std::string MinorViewEventCenter::getBuffDescription(int32_t buffId) const {
    auto row = SkillMgr::Model::SkillMgr::GetInstance()->getBuffCfg(buffId);
    if (!row) {
        SLOG::WARN(std::string(REPORT_LOG) + "no buff row " + std::to_string(buffId));
        return "";
    }
    return "(" + row->buffName + ":" + row->describe_ + ")";
}

void MinorViewEventCenter::makeBattlefield(const model::BattleAction& action) {
    auto& mgr = *_conditionMgr;
    std::vector<std::string> lines;
    std::map<size_t, int32_t> sides;

    sides[0] = mgr.getYLType(action.shotId);
    auto skill = SkillMgr::Model::SkillMgr::GetInstance()->getSkillMainVo(action.skillId);
    if (!skill) SLOG::WARN(std::string(REPORT_LOG) + "no skill row " + std::to_string(action.skillId));
    lines.push_back(mgr.getName(action.shotId) + T(SKILL) + (skill ? skill->skillName : std::string()));

    if (action.damageHp != 0) {
        std::string text = action.damageHp < 0 ? T(SELF_LOSS) + magnitude(action.damageHp) + T(SELF_LOSS_END)
                                               : T(SELF_GAIN) + std::to_string(action.damageHp) + T(SELF_GAIN_END);
        if (mgr.damage(action.shotId, action.damageHp)) text += "\n" + mgr.getName(action.shotId) + T(SELF_DEATH);
        refreshBar(action.shotId);
        addLines(text, lines);
    }

    for (const auto& hit : action.hits) {
        sides[lines.size()] = mgr.getYLType(hit.hitId);
        const std::string name = mgr.getName(hit.hitId);
        std::string text;
        if (hit.isBaoJi) text += name + T(CRITICAL);
        if (hit.isShanBi) text += name + T(DODGE);
        if (hit.isGeDang) text += name + T(BLOCK);
        if (hit.damageHp < 0)
            text += name + T(HIT_DAMAGE) + magnitude(hit.damageHp) + T(HIT_DAMAGE_END);
        else if (hit.damageHp >= 1)
            text += name + T(HIT_HEAL) + std::to_string(hit.damageHp) + T(HIT_HEAL_END);
        if (mgr.damage(hit.hitId, hit.damageHp)) text += "\n" + name + T(HIT_DEATH);
        addLines(text, lines);
    }

    auto& s = scene();
    for (const auto& buff : action.buffs) {
        sides[lines.size()] = mgr.getYLType(buff.owner);
        std::string text;
        auto owner = mgr.getCondition(buff.owner);
        if (owner && owner->hp >= 1)
            text = mgr.getName(buff.owner) + " " + (buff.remainTime < 1 ? T(BUFF_ENDS) : std::string()) +
                   getBuffDescription(buff.buffId) + T(BUFF_END);
        if (buff.remainTime != 0)
            s.playBuffEffect(buff.owner, buff.buffId, buff.id);
        else
            s.removeBuffEffect(buff.owner, buff.id);
        addLines(text, lines);
    }

    // A line takes the side of the first line equal to it; lines without a side
    // keep the colour before them.
    uint32_t colour = COLOUR_TICK;
    for (const auto& line : lines) {
        const size_t first = static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
        if (auto it = sides.find(first); it != sides.end())
            colour = it->second == BattleConditionMgr::YL_OWN || it->second == BattleConditionMgr::YL_ASSIST
                         ? COLOUR_OWN
                         : COLOUR_OTHER;
        if (!line.empty()) s.addReport(line, colour);
    }
    _reports.insert(_reports.end(), lines.begin(), lines.end());
}

void MinorViewEventCenter::makeBuffDamage(const model::BuffDamage& tick) {
    auto& mgr = *_conditionMgr;
    const std::string description = getBuffDescription(tick.buffId);
    std::string text;
    if (tick.maxHpChange != 0) {
        text = T(tick.maxHpChange > 0 ? TICK_MAX_UP : TICK_MAX_DOWN) + std::to_string(tick.maxHpChange);
        std::shared_ptr<model::BattleCondition> owner;
        switch (mgr.getYLType(tick.ownerId)) {
            case BattleConditionMgr::YL_OWN:
            case BattleConditionMgr::YL_ASSIST: owner = mgr.getYLCondition(tick.ownerId); break;
            case BattleConditionMgr::YL_ENEMY: owner = mgr.getEmCodition(tick.ownerId); break;
            default: owner = mgr.getMonCondition(tick.ownerId); break;
        }
        if (owner) owner->maxHp += tick.maxHpChange;
    }
    if (tick.damageHp != 0) {
        if (!text.empty()) text += "\n";
        const std::string name = mgr.getName(tick.ownerId);
        if (tick.damageHp < 0)
            text += name + T(TICK_DAMAGE) + description + T(TICK_DAMAGE_MID) + magnitude(tick.damageHp) +
                    T(TICK_DAMAGE_END);
        else
            text += name + T(TICK_HEAL) + description + T(TICK_HEAL_MID) + std::to_string(tick.damageHp) +
                    T(TICK_HEAL_END);
        if (mgr.damage(tick.ownerId, tick.damageHp)) text += "\n" + name + T(TICK_DEATH);
        refreshBar(tick.ownerId);
    }
    std::vector<std::string> lines;
    addLines(text, lines);
    auto& s = scene();
    for (const auto& line : lines) s.addReport(line, COLOUR_TICK);
    _reports.insert(_reports.end(), lines.begin(), lines.end());
}

void MinorViewEventCenter::makeLaterBuffDamage(const model::BattleAction& action) {
    for (const auto& tick : _conditionMgr->getLaterBuffDamage(action)) makeBuffDamage(tick);
}

void MinorViewEventCenter::makeRestBuffDamage() {
    for (const auto& tick : _conditionMgr->getRemainBuffDamage()) makeBuffDamage(tick);
}

void MinorViewEventCenter::makeBattleNotify(const model::BattleAction& action) {
    using Socket::minorFightCmd::SCMD2100ON;
    for (const auto& notice : _conditionMgr->getBattleNotifies(action.timestamp)) {
        if (!notice) continue;
        switch (model::wireInt(notice->b_type)) {
            case SCMD2100ON::TYPE_ASSIST: yzyr(notice->c_arg); break;
            case SCMD2100ON::TYPE_ANGER: angerChange(notice->c_arg); break;
            default: break;
        }
    }
}

void MinorViewEventCenter::angerChange(int32_t arg) {
    Socket::minorFightCmd::SCMD2100ON halves;
    halves.c_arg = arg;
    if (halves.teamId() != _conditionMgr->myTeamId()) return;
    // A model that never had a starting anger counts from 0.
    const double before = std::isfinite(_conditionMgr->teamAnger()) ? _conditionMgr->teamAnger() : 0;
    _conditionMgr->teamAnger(std::max(0.0, before + halves.angerChange()));
    scene().updateAnger(_conditionMgr->teamAnger() / 100, _conditionMgr->maxAnger());
}

void MinorViewEventCenter::yzyr(int32_t) {
    auto record = [](int32_t width, int32_t text, uint32_t colour) {
        return runtime::Value::object({{"width", width},
                                       {"height", 72},
                                       {"text", T(text)},
                                       {"color", colour},
                                       {"size", 30}});
    };
    common::uiComponents::manager::TipsManager::show(
        ASSIST_TIP, runtime::Value::array({record(120, ASSIST_1, 0xFF9900), record(200, ASSIST_2, 0xFFF100)}), false,
        ASSIST_TIP_X, ASSIST_TIP_Y);
}

}  // namespace GameBase::MinorFight::view
