/*
 * Joins the server's hall information with the three tables to answer lookups. A difficulty goes
 * through infoOf to its entry in scmd4901, and the enemy type and monster id found there form the
 * key into the random monster table. Each table sits in an optional that its init method fills, so
 * a lookup tests the optional before it reads the map. Without an entry or a row the answer is
 * null, 0 or an empty list, so callers must check the pointers they get.
 */
#include "features/tower/Module/huizhangcopy/model/YingLingDianMgr.h"

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Monster/MonsterGroupVo.h"
#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "features/tower/Module/common/TableRows.h"
#include "features/tower/Module/common/Wire.h"
#include "features/tower/Module/huizhangcopy/vo/YLDMonsterGroupVo.h"
#include "features/tower/Module/huizhangcopy/vo/YLDRandomMonsterVo.h"
#include "features/tower/Module/huizhangcopy/vo/YLDYingLingTypeVo.h"
#include "net/Socket/ylhouse/SCMD4901.h"
#include "net/Socket/ylhouse/SCMD4901GoodsInfo.h"
#include "net/Socket/ylhouse/SCMD4901Info.h"
#include "net/Socket/ylhouse/SCMD4901MonsterInfo.h"
#include "net/Socket/ylhouse/SCMD4902.h"
#include "platform/runtime/lang/Value.h"

namespace Module::huizhangcopy::model {

namespace {

using GameBase::SoundMgr::XMLParser;

// The separator keeps pairs apart: 1 and 23 give "1+23", 12 and 3 give "12+3", while plain joining
// would make both "123". A lookup must use the separator its table was filled with: "_" for the
// types, "+" for the other two.
std::string keyOf(int32_t a, const char* separator, int32_t b) {
    return std::to_string(a) + separator + std::to_string(b);
}

// The factors keep their whole part only.
const XMLParser::FieldSpecs& factorSpecs() {
    static const XMLParser::FieldSpecs specs = [] {
        XMLParser::FieldSpecs out;
        for (const char* name : {"simpFactor", "normalFactor", "difficultFactor"})
            out.push_back({name, [](const std::string& text) {
                               // A factor written as "1.75" is stored as the number 1.
                               return runtime::Value(static_cast<double>(runtime::Value(text).toInt()));
                           }});
        return out;
    }();
    return specs;
}

}  // namespace

YingLingDianMgr::YingLingDianMgr() = default;

YingLingDianMgr::~YingLingDianMgr() = default;

void YingLingDianMgr::dispose() {
    leftTime = 0;
    zeroLevel = 0;
    cdTime = 0;
    difficuleType = 0;
    selectType = 0;
    scmd4901.reset();
}

void YingLingDianMgr::initYLDianMonsterGroup() {
    // The optional is filled before the file is read, so a table without rows still counts as
    // loaded and later lookups do not read it again.
    auto& table = _yldMonsterGroups.emplace();
    // std::move is only a cast here; the pointer is emptied inside the assignment, after keyOf has
    // read the row's fields.
    for (auto& row : tower::tableRows<vo::YLDMonsterGroupVo>(MONSTERS_FILE, factorSpecs()))
        table[keyOf(row->id, "+", row->level)] = std::move(row);
}

void YingLingDianMgr::initYLDianYingLingType() {
    auto& table = _yldYingLingTypes.emplace();
    for (auto& row : tower::tableRows<vo::YLDYingLingTypeVo>(TYPES_FILE))
        table[keyOf(row->id, "_", row->monsterTypeId)] = std::move(row);
}

void YingLingDianMgr::initYLDRandomMonster() {
    auto& table = _yldRandomMonsters.emplace();
    for (auto& row : tower::tableRows<vo::YLDRandomMonsterVo>(RANDOM_MONSTERS_FILE))
        table[keyOf(row->id, "+", row->monsterModelId)] = std::move(row);
}

std::shared_ptr<Socket::ylhouse::SCMD4901Info> YingLingDianMgr::infoOf(int32_t type) const {
    if (!scmd4901) return nullptr;
    for (const auto& info : scmd4901->a_yingLingDianInfo)
        if (info && tower::wireInt(info->a_type) == type) return info;
    return nullptr;
}

std::vector<std::shared_ptr<Socket::ylhouse::SCMD4901GoodsInfo>> YingLingDianMgr::getGoodsArrByType(
    int32_t type) const {
    auto info = infoOf(type);
    return info ? info->b_goodsArr : std::vector<std::shared_ptr<Socket::ylhouse::SCMD4901GoodsInfo>>{};
}

// The enemy type comes from the difficulty's entry and the model id from its first monster. With
// type 3 and monster 1205 the row is looked up under "3+1205".
YingLingDianMgr::Monster YingLingDianMgr::getMonsterVoByType(int32_t type) {
    auto info = infoOf(type);
    if (!info || info->d_monsterArr.empty() || !info->d_monsterArr.front()) return nullptr;
    return getYLDRandomMonsterByIdAndModelId(tower::wireInt(info->c_monsterTypeId),
                                             tower::wireInt(info->d_monsterArr.front()->a_monsterId));
}

YingLingDianMgr::Monster YingLingDianMgr::getMonsterVoByTypeAndZhuanzhi(int32_t type, int32_t zhuanzhi) {
    if (!_yldRandomMonsters) initYLDRandomMonster();
    for (const auto& [key, row] : *_yldRandomMonsters)
        if (row->typeId == type && row->zhuanzhi == zhuanzhi) return row;
    return nullptr;
}

void YingLingDianMgr::updateScmd4901Info(const Socket::ylhouse::SCMD4902* msg) {
    if (!scmd4901 || !msg) return;
    const int32_t type = tower::wireInt(msg->a_type);
    // Changes the entries inside scmd4901 itself, so the next infoOf call sees the new enemy type
    // and monsters. The rewards in b_goodsArr stay as 4901 sent them. A type without an entry
    // changes nothing; none is added.
    for (const auto& info : scmd4901->a_yingLingDianInfo) {
        if (!info || tower::wireInt(info->a_type) != type) continue;
        info->c_monsterTypeId = msg->b_monsterTypeId;
        info->d_monsterArr = msg->c_monsterArr;
    }
}

int32_t YingLingDianMgr::getMonsterTypeByDifficutType(int32_t type) const {
    auto info = infoOf(type);
    return info ? tower::wireInt(info->c_monsterTypeId) : 0;
}

std::shared_ptr<vo::YLDMonsterGroupVo> YingLingDianMgr::getMonsterGroupByLevel(int32_t level) {
    if (!_yldMonsterGroups) initYLDianMonsterGroup();
    // The map is ordered by key text, not by number or file order. If "10+5" and "2+5" both have
    // level 5, "10+5" is met first and wins.
    for (const auto& [key, row] : *_yldMonsterGroups)
        if (row->level == level) return row;
    return nullptr;
}

// Follows zeroLevel to its group row, that row's scene group and the group's first monster id. A
// gap at one of the first three steps gives null.
std::shared_ptr<Module::Copy::Monster::MonsterVo> YingLingDianMgr::getOneShowMonsterByLevel() {
    auto group = getMonsterGroupByLevel(zeroLevel);
    if (!group) return nullptr;
    auto scenes = GameBase::MinorFight::model::MSSceneManger::getInstance();
    auto monsters = scenes->getMonsterGroup(group->monsterGroupId);
    if (!monsters) return nullptr;
    const auto ids = monsters->monsters();
    if (ids.empty()) return nullptr;
    return scenes->getMonster(ids.front());
}

YingLingDianMgr::Monster YingLingDianMgr::getYLDRandomMonsterByIdAndModelId(int32_t id, int32_t modelId) {
    if (!_yldRandomMonsters) initYLDRandomMonster();
    auto it = _yldRandomMonsters->find(keyOf(id, "+", modelId));
    return it == _yldRandomMonsters->end() ? nullptr : it->second;
}

YingLingDianMgr::Monster YingLingDianMgr::getYLDRandomMonsterByMainId(int32_t mainId, int32_t typeId) {
    if (!_yldYingLingTypes) initYLDianYingLingType();
    // The key already contains typeId, so the row found has monsterTypeId equal to it. The lookup
    // therefore serves as a test that this family is paired with that enemy type. For 7 and 2,
    // "7_2" must exist; then the first random monster row with id 2 is returned, in key text
    // order, so "2+10" comes before "2+9".
    auto type = _yldYingLingTypes->find(keyOf(mainId, "_", typeId));
    if (type == _yldYingLingTypes->end()) return nullptr;
    if (!_yldRandomMonsters) initYLDRandomMonster();
    for (const auto& [key, row] : *_yldRandomMonsters)
        if (row->id == type->second->monsterTypeId) return row;
    return nullptr;
}

}  // namespace Module::huizhangcopy::model
