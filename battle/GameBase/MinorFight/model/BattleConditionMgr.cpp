#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"

#include <algorithm>

#include "battle/GameBase/MinorFight/model/BattleConditionMgrAsks.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/VersionMgr/GetPath.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"

namespace GameBase::MinorFight::model {

using GameBase::Log::controller::SLOG;
using Module::YingLingNew::Start::model::YLStartManager;
namespace mf = Socket::minorFightCmd;

namespace {
std::shared_ptr<Module::YingLingNew::Start::model::vo::MercInitCfgVo> heroRow(int32_t cfgId) {
    return YLStartManager::getInstance()->getMercInitCfgVo(cfgId);
}

std::shared_ptr<std::vector<int32_t>> skillIds(const std::vector<std::shared_ptr<mf::SCMD2100InitSkill>>& skills) {
    auto ids = std::make_shared<std::vector<int32_t>>();
    ids->reserve(skills.size());
    for (const auto& skill : skills)
        if (skill) ids->push_back(wireInt(skill->a_id));
    return ids;
}

bool isMainRole(const std::vector<int32_t>& roles, int32_t mainId) {
    return std::find(roles.begin(), roles.end(), mainId) != roles.end();
}

// The atlas description sits beside its texture.
std::string atlasXml(const std::string& atf) { return atf.substr(0, atf.size() - 3) + "xml"; }

// Files named from table numbers, joined under their folder only when the name stays inside it.
std::vector<std::string> underRoot(const std::string& root, int32_t id, const char* extension) {
    const std::string name = std::to_string(id) + extension;
    if (!GameBase::VersionMgr::GetPath::isSafeRelative(name)) {
        SLOG::WARN("preload name refused: " + name);
        return {};
    }
    return {root + name};
}

std::vector<std::string> atlasUnderRoot(const std::string& root, int32_t id) {
    auto files = underRoot(root, id, ".atf");
    if (!files.empty()) files.push_back(atlasXml(files.front()));
    return files;
}
}  // namespace

BattleConditionMgr::BattleConditionMgr() {
    mLevUp =
        common::Events::GameDispatcher::addNotify(Module::YingLingNew::Start::controller::YLCommonEvent::MERC_LV_CHANGE,
                                                  runtime::Listener(this, &BattleConditionMgr::mercLevUpHandler));
}

BattleConditionMgr::~BattleConditionMgr() { mLevUp.cancel(); }

bool BattleConditionMgr::isMyYL(int64_t accountId) {
    return accountId % ACCOUNT_MODULO == static_cast<int64_t>(Config::AccountInfo::id);
}

// ---- building ----

void BattleConditionMgr::ResetAndPreLoadBattle(const mf::SCMD2100& record) {
    for (auto* queue : {&rolePicQueue, &monsterPicQueue, &AoYiPreLoadQueue, &AoYiNamePreLoadQueue, &fightLoadQueue,
                        &fightBulletLoadQueue})
        queue->clear();

    std::vector<std::shared_ptr<mf::SCMD2100Action>> actions;
    actions.reserve(record.c_actions.size());
    for (const auto& action : record.c_actions)
        if (action) actions.push_back(action);
    std::stable_sort(actions.begin(), actions.end(),
                     [](const auto& a, const auto& b) { return wireInt(a->a_timestamp) < wireInt(b->a_timestamp); });

    for (const auto& init : record.b_inits) {
        if (!init) continue;
        if (init->e_accountId > 0 && isMyYL(init->e_accountId)) {
            if (auto row = heroRow(wireInt(init->c_cfgId))) rolePicQueue.add(row->resId);
        } else if (init->e_accountId == 0) {
            if (auto monster = MSSceneManger::getInstance()->getMonster(wireInt(init->c_cfgId)))
                monsterPicQueue.add(monster->headId);
        }
    }
    auto skills = GameBase::SkillMgr::Model::SkillMgr::GetInstance();
    for (const auto& action : actions) {
        auto skill = skills->getSkillMainVo(wireInt(action->c_skillId));
        if (!skill) continue;  // no row: nothing to preload for this action
        if (skill->type == GameBase::SkillMgr::Model::vo::BaseSkillMainVo::TYPE_AOYI && skill->aoyiEffect > 0) {
            AoYiPreLoadQueue.add(skill->aoyiEffect);
            AoYiNamePreLoadQueue.add(skill->id);
        }
        if (skill->attackId > 0) fightLoadQueue.add(skill->attackId);
        if (skill->bulletId > 0) fightBulletLoadQueue.add(skill->bulletId);
    }

    drain(rolePicQueue, [](int32_t n) { return underRoot(ROLE_PIC_DIR, n, ".png"); });
    drain(monsterPicQueue, [](int32_t n) { return underRoot(MONSTER_PIC_DIR, n, ".png"); });
    drain(AoYiPreLoadQueue, [](int32_t) { return std::vector<std::string>{AOYI_ATLAS, atlasXml(AOYI_ATLAS)}; });
    drain(AoYiNamePreLoadQueue, [](int32_t n) { return underRoot(AOYI_NAME_DIR, n, ".png"); });
    drain(fightLoadQueue, [](int32_t n) { return atlasUnderRoot(FIGHT_DIR, n); });
    drain(fightBulletLoadQueue, [](int32_t n) { return atlasUnderRoot(BULLET_DIR, n); });
}

void BattleConditionMgr::drain(PreloadQueue& queue, const std::function<std::vector<std::string>(int32_t)>& files) {
    for (int32_t id : queue.ids) {
        auto paths = files(id);
        if (paths.empty()) continue;
        if (::common::Seams::Seam<BattleConditionMgrAsks>::provided()) {
            ::common::Seams::Seam<BattleConditionMgrAsks>::ask().preload(paths);
            continue;
        }
        auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
        runtime::Array list;
        for (auto& path : paths) list.emplace_back(std::move(path));
        store->enqueue(runtime::Value::array(std::move(list)));
        store->loadQueue();
    }
    queue.clear();
}

void BattleConditionMgr::setBattleProcess(const std::shared_ptr<mf::SCMD2100>& record) {
    if (!record) return;
    _battleActions.clear();
    if (_battleNotice) _battleNotice->clear();
    _buffDamages.clear();
    _skillCDs.clear();
    _hasLevUp = false;
    _levUps.clear();
    if (!record->b_inits.empty()) {
        _MonConditions.clear();
        if (_auras) _auras->clear();
        _auras = std::shared_ptr<Auras>(record, &record->h_auras);
    }
    _battleType = wireInt(record->i_type);
    _thisTurn = wireInt(record->j_turn);
    _nextTurn = wireInt(record->k_next_turn);

    auto heroes = YLStartManager::getInstance();
    for (const auto& init : record->b_inits) {
        if (!init) continue;
        const int32_t cfgId = wireInt(init->c_cfgId);
        auto row = heroRow(cfgId);
        if (isMyYL(init->e_accountId)) {
            if (auto known = getYLCondition(init->b_battleId)) {
                if (known->hp != init->d_hp)
                    throw runtime::Error(std::to_string(init->b_battleId) +
                                         Config::LanguageConfig::textOrNumber(TEXT_HP_MISMATCH) + "副本初始血量：" +
                                         std::to_string(known->hp) + "战斗血量：" + std::to_string(init->d_hp));
                continue;
            }
            auto unit = std::make_shared<BattleCondition>();
            unit->battleId = init->b_battleId;
            unit->cfgId = cfgId;
            unit->maxHp = init->g_maxHp;
            unit->hp = init->d_hp;
            unit->lev = wireInt(init->f_lev);
            unit->advan_lv = wireInt(init->h_advanLv);
            unit->skills = skillIds(init->i_skills);
            if (row) unit->name = row->name;  // a missing row leaves the name empty
            _yzConditions.push_back(unit);
            _yzMap[wireInt(init->a_timestamp)] = init->b_battleId;
            continue;
        }
        auto unit = std::make_shared<BattleCondition>();
        unit->battleId = init->b_battleId;
        unit->cfgId = cfgId;
        unit->hp = init->d_hp;
        unit->accountId = init->e_accountId;
        unit->lev = wireInt(init->f_lev);
        unit->maxHp = init->g_maxHp;
        unit->advan_lv = wireInt(init->h_advanLv);
        if (init->e_accountId == 0) {
            _MonConditions.push_back(unit);
            continue;
        }
        if (row) unit->name = row->name;
        for (const auto& name : record->f_names) {
            if (!name) continue;
            if (name->a_accountId == unit->accountId && row && isMainRole(heroes->getmainRoles(), row->mainId))
                unit->name = name->b_name.value_or("");
            if (!_isSetEnemyName && !isMyYL(name->a_accountId)) {
                common::Events::GameDispatcher::sendNotify(SHOW_ENEMY_NAME, name->b_name.value_or(""));
                _isSetEnemyName = true;
            }
        }
        _emylConditions.push_back(unit);
    }
    _isSetEnemyName = false;
    for (const auto& name : record->f_names)
        if (name && isMyYL(name->a_accountId)) _myTeamId = wireInt(name->c_TeamId);

    _battleActions.reserve(record->c_actions.size());
    for (const auto& source : record->c_actions) {
        if (!source) continue;
        auto action = std::make_shared<BattleAction>();
        action->timestamp = wireInt(source->a_timestamp);
        action->shotId = source->b_battleId;
        action->skillId = wireInt(source->c_skillId);
        action->damageHp = source->d_damageHp;
        action->hits.reserve(source->e_hits.size());
        for (const auto& hit : source->e_hits) {
            if (!hit) continue;
            HitInfo info;
            info.hitId = hit->a_battleId;
            info.damageHp = hit->b_damageHp;
            info.fullDamageHp = hit->d_dmg;
            info.setStatus(hit->c_status ? hit->c_status->unsignedValue() : 0);
            action->hits.push_back(info);
        }
        action->buffs.reserve(source->f_buffs.size());
        for (const auto& buff : source->f_buffs) {
            if (!buff) continue;
            BuffInfo info;
            info.owner = buff->a_owner;
            info.buffId = info.id = wireInt(buff->b_buffId);
            info.buffUID = wireInt(buff->c1_buffUniqueId);
            info.remainTime = wireInt(buff->c_remainTime);
            action->buffs.push_back(info);
        }
        action->isReversion = getMonCondition(action->shotId) != nullptr;
        _battleActions.push_back(action);
    }
    _buffDamages.reserve(record->d_buffDamages.size());
    for (const auto& source : record->d_buffDamages) {
        if (!source) continue;
        _buffDamages.push_back(BuffDamage{wireInt(source->a_timestamp), source->b_battleId, wireInt(source->c_buffId),
                                          source->d_damageHp, source->e_maxHpChange});
    }
    // Equal times keep the server's order.
    std::stable_sort(_battleActions.begin(), _battleActions.end(),
                     [](const auto& a, const auto& b) { return timestampSort(*a, *b) < 0; });
    std::stable_sort(_buffDamages.begin(), _buffDamages.end(),
                     [](const BuffDamage& a, const BuffDamage& b) { return a.timestamp < b.timestamp; });
    mActionHint = 0;
    for (const auto& cd : record->l_skill_cd)
        if (cd)
            _skillCDs.push_back(
                SkillCD{cd->a_id, wireInt(cd->b_cd1), wireInt(cd->c_cd2), wireInt(cd->d_cd3), wireInt(cd->e_cd4)});
    _isWin = wireInt(record->e_isWin) == 1;
    _battleNotice = std::shared_ptr<Notices>(record, &record->g_otherNotice);
}

void BattleConditionMgr::clearBattleCondition() {
    _ylConditions.clear();
    _yzConditions.clear();
    _emylConditions.clear();
    _MonConditions.clear();
    _battleActions.clear();
    _buffDamages.clear();
    if (_battleNotice) _battleNotice->clear();
    if (_auras) _auras->clear();
    _yzMap.clear();
    _hasLevUp = false;
    _levUps.clear();
}

void BattleConditionMgr::addYlConditions(std::shared_ptr<BattleCondition> unit) {
    if (unit) _ylConditions.push_back(std::move(unit));
}
void BattleConditionMgr::addYZYLConditions(std::shared_ptr<BattleCondition> unit) {
    if (unit) _yzConditions.push_back(std::move(unit));
}
void BattleConditionMgr::addEMYLConditions(std::shared_ptr<BattleCondition> unit) {
    if (unit) _emylConditions.push_back(std::move(unit));
}
void BattleConditionMgr::addMonConditions(std::shared_ptr<BattleCondition> unit) {
    if (unit) _MonConditions.push_back(std::move(unit));
}

// ---- units ----

std::shared_ptr<BattleCondition> BattleConditionMgr::findIn(const Units& units, int32_t id) {
    for (const auto& unit : units)
        if (unit->battleId == id) return unit;
    return nullptr;
}

std::shared_ptr<BattleCondition> BattleConditionMgr::getYLCondition(int32_t id) const {
    if (auto unit = findIn(_ylConditions, id)) return unit;
    return findIn(_yzConditions, id);
}

std::shared_ptr<BattleCondition> BattleConditionMgr::getEmCodition(int32_t id) const {
    return findIn(_emylConditions, id);
}

std::shared_ptr<BattleCondition> BattleConditionMgr::getMonCondition(int32_t id) const {
    return findIn(_MonConditions, id);
}

std::shared_ptr<BattleCondition> BattleConditionMgr::getCondition(int32_t id) const {
    if (auto unit = getYLCondition(id)) return unit;
    if (auto unit = getMonCondition(id)) return unit;
    return getEmCodition(id);
}

int32_t BattleConditionMgr::getYLType(int32_t id) const {
    if (getEmCodition(id)) return YL_ENEMY;
    if (findIn(_ylConditions, id)) return YL_OWN;
    if (findIn(_yzConditions, id)) return YL_ASSIST;
    return 0;
}

std::string BattleConditionMgr::getName(int32_t id) const {
    std::string name;
    appendName(name, id);
    return name;
}

void BattleConditionMgr::appendName(std::string& into, int32_t id) const {
    if (auto unit = getYLCondition(id)) {
        if (auto row = heroRow(unit->cfgId)) {
            if (!findIn(_ylConditions, id)) Config::LanguageConfig::appendText(into, TEXT_ASSIST);
            into += row->name;
            return;
        }
    }
    if (auto enemy = getEmCodition(id)) {
        if (auto row = heroRow(enemy->cfgId)) {
            into += row->name;
            return;
        }
    }
    if (auto monster = getMonCondition(id)) {
        if (auto row = MSSceneManger::getInstance()->getMonster(monster->cfgId)) {
            into += row->name;
            return;
        }
    }
    into += std::to_string(id);
}

BattleConditionMgr::Units BattleConditionMgr::getAllYLConditions() const {
    Units all = _ylConditions;
    all.insert(all.end(), _yzConditions.begin(), _yzConditions.end());
    return all;
}

BattleConditionMgr::Units BattleConditionMgr::getLiveMonConditiions() const {
    Units live;
    for (const auto& unit : _MonConditions)
        if (unit->hp > 0) live.push_back(unit);
    return live;
}

// ---- hp ----

bool BattleConditionMgr::damage(int32_t id, int32_t delta) {
    auto unit = getCondition(id);
    if (!unit) return true;
    unit->hp += delta;
    return unit->hp < 1;
}

void BattleConditionMgr::resetHp(int32_t id, int32_t hp) {
    if (auto unit = getCondition(id)) unit->hp = hp;
}

bool BattleConditionMgr::isDead(int32_t id) const {
    auto unit = getCondition(id);
    return !unit || unit->hp < 1;
}

// ---- timed data ----

BattleConditionMgr::Notices BattleConditionMgr::getBattleNotifies(double time) {
    Notices due;
    if (!_battleNotice) return due;
    Notices kept;
    for (auto& notice : *_battleNotice) {
        if (notice && wireInt(notice->a_timestamp) <= time)
            due.push_back(std::move(notice));
        else
            kept.push_back(std::move(notice));
    }
    *_battleNotice = std::move(kept);
    return due;
}

size_t BattleConditionMgr::actionIndex(const BattleAction& action) const {
    // The playback asks in list order, so the next index is the usual answer.
    for (size_t i : {mActionHint, mActionHint + 1})
        if (i < _battleActions.size() && _battleActions[i].get() == &action) return mActionHint = i;
    for (size_t i = 0; i < _battleActions.size(); ++i)
        if (_battleActions[i].get() == &action) return mActionHint = i;
    return _battleActions.size();
}

std::vector<BuffDamage> BattleConditionMgr::getLaterBuffDamage(const BattleAction& action) {
    const size_t index = actionIndex(action);
    int32_t to = LAST_WINDOW_END;
    if (index == _battleActions.size()) {
        if (!_battleActions.empty()) to = _battleActions.front()->timestamp;
    } else if (index + 1 < _battleActions.size()) {
        to = _battleActions[index + 1]->timestamp;
    }
    return getBuffDamageByTimeGap(action.timestamp, to);
}

std::vector<BuffDamage> BattleConditionMgr::getBuffDamageByTimeGap(int32_t from, int32_t to) {
    std::vector<BuffDamage> taken;
    if (from > to) return taken;
    // Pending damages stay sorted, so a window is one run of the list.
    auto first = std::lower_bound(_buffDamages.begin(), _buffDamages.end(), from,
                                  [](const BuffDamage& d, int32_t t) { return d.timestamp < t; });
    auto last =
        std::upper_bound(first, _buffDamages.end(), to, [](int32_t t, const BuffDamage& d) { return t < d.timestamp; });
    taken.assign(first, last);
    _buffDamages.erase(first, last);
    return taken;
}

std::vector<BuffDamage> BattleConditionMgr::getRemainBuffDamage() {
    std::vector<BuffDamage> rest;
    rest.swap(_buffDamages);
    return rest;
}

int32_t BattleConditionMgr::getSkillCD(int32_t id, int32_t slot) const {
    for (const auto& cd : _skillCDs) {
        if (cd.id != id) continue;
        switch (slot) {
            case 1: return cd.cd1;
            case 2: return cd.cd2;
            case 3: return cd.cd3;
            case 4: return cd.cd4;
            default: return NO_SLOT;
        }
    }
    return NO_CD;
}

// ---- result, anger, level-ups ----

bool BattleConditionMgr::isOverTime() const {
    if (_isWin) return false;
    int64_t hp = 0;
    for (const auto& unit : _ylConditions) hp += unit->hp;
    return hp > 0;
}

bool BattleConditionMgr::inLevups(int32_t id) const {
    return std::find(_levUps.begin(), _levUps.end(), id) != _levUps.end();
}

void BattleConditionMgr::mercLevUpHandler(runtime::Event* event) {
    auto* param = dynamic_cast<common::Events::ParamEvent*>(event);
    if (!param) return;
    const int32_t id = param->param.get("mercId").toInt();
    const int32_t lev = param->param.get("lev").toInt();
    if (!inLevups(id)) _levUps.push_back(id);
    if (auto unit = getCondition(id)) unit->lev = lev;
    _hasLevUp = true;
}

const BattleConditionMgr::Auras& BattleConditionMgr::auras() const {
    static const Auras none;
    return _auras ? *_auras : none;
}

}  // namespace GameBase::MinorFight::model
