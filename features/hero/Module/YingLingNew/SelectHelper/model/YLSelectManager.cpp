/*
 * Keeps a record per picker purpose, filled from a constant table and then changed in place as
 * lists are built and heroes picked. setTYPE selects the current purpose and, for the line-up
 * codes, reloads the picks from the stored teams. Records are handed out as shared pointers, so a
 * change through one holder shows for the others. Picks are plain hero ids that can outlive the
 * hero, so getSelections and getSelectMerc check ownership, while getCurSelectArr returns them as
 * stored.
 */
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"

#include <algorithm>
#include <optional>

#include "core/Config/LanguageConfig.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"

namespace Module::YingLingNew::SelectHelper::model {

using I = YLSelectInstance;
using Start::model::YLStartManager;

namespace {

// One row of defaults per purpose. In each row curSort is also the first code of sortArr.
struct Purpose {
    int32_t code;
    int32_t text;         // text-table heading, or 0 for the literal
    const char* literal;  // heading of the purposes without a table text
    std::vector<int32_t> sortArr;
    int32_t curSort;
    int32_t selectNum;
    // nullopt leaves the list YLSelectVo starts with; a vector, even an empty one, replaces it.
    std::optional<std::vector<int32_t>> conflicts;
};

// The rows are built on the first call and shared afterwards; common and lineUp must be declared
// before rows, which copies them.
const std::vector<Purpose>& purposes() {
    static const std::vector<int32_t> common{1, 2, 3, 4, 5, 7};
    static const std::vector<int32_t> lineUp{10, 2, 3, 4, 5};
    static const std::vector<Purpose> rows{
        {I::MERC_SELECT_EQUIP, 120, "", common, 1, 1, std::nullopt},
        {I::MERC_SELECT_MAIN, 121, "", lineUp, 10, 1, std::vector<int32_t>{}},
        {I::MERC_SELECT_SUB, 122, "", lineUp, 10, 4, std::vector<int32_t>{I::MERC_SELECT_MAIN}},
        {I::MERC_SELECT_SHENGJI_MAIN, 123, "", common, 1, 1, std::vector<int32_t>{I::MERC_SELECT_SHENGJI_SUB}},
        {I::MERC_SELECT_SHENGJI_SUB,
         124,
         "",
         {11, 2, 3, 4, 5, 13, 6},
         11,
         0,
         std::vector<int32_t>{I::MERC_SELECT_SHENGJI_MAIN}},
        {I::MERC_SELECT_CP_MAIN, 125, "", {1, 2, 3, 4, 5, 7, 9}, 1, 1, std::nullopt},
        {I::MERC_SELECT_TUPO_MAIN, 126, "", {1, 2, 3, 4, 5, 7, 8}, 1, 1, std::vector<int32_t>{I::MERC_SELECT_TUPO_SUB}},
        {I::MERC_SELECT_TUPO_SUB, 127, "", {12, 2, 3, 4, 5}, 12, 1, std::vector<int32_t>{I::MERC_SELECT_TUPO_MAIN}},
        {I::MERC_SELECT_GEM, 128, "", common, 1, 1, std::nullopt},
        {I::MERC_SELECT_SKILL_AOYI, 129, "", common, 1, 1, std::nullopt},
        {I::MERC_SELECT_SKILL_LEAD, 130, "", common, 1, 1, std::nullopt},
        {I::MERC_SELECT_EMBLEM_WEAR, 131, "", common, 1, 1, std::nullopt},
        {I::MERC_SELECT_EMBLEM_STRONG, 132, "", common, 1, 1, std::nullopt},
        {I::MERC_SELECT_EMBLEM_ADVANCE, 133, "", common, 1, 1, std::nullopt},
        {I::MERC_SELECT_EMBLEM_UPSTAR, 134, "", common, 1, 1, std::nullopt},
        {I::MERC_SELECT_MATE, 135, "", lineUp, 10, 5, std::vector<int32_t>{I::MERC_SELECT_SUB, I::MERC_SELECT_MAIN}},
        {I::MERC_SELECT_FAIRY_WEAR, 1188, "", common, 1, 1, std::nullopt},
        {I::MERC_SELECT_FAIRY_UPLV, 1189, "", common, 1, 1, std::nullopt},
        {I::MERC_SELECT_DELIVER_MAIN, 0, "传递主英灵", common, 1, 1, std::nullopt},
        {I::MERC_SELECT_SKILL_TALENT, 0, "天赋", common, 1, 1, std::nullopt},
        {I::MERC_SELECT_DELIVER_SUB, 0, "传递次英灵", common, 1, 1, std::nullopt},
        {I::MERC_SELECT_TREASURE_WASH, 0, "宝物洗练", common, 1, 1, std::nullopt},
        {I::MERC_SELECT_YL_EXCHANGE, 0, "英灵置换", {1, 2, 3}, 1, 3, std::nullopt},
        {I::MERC_SELECT_YL_ADVANCE, 0, "英灵进阶", {1, 2, 3}, 1, 3, std::nullopt},
        {I::MERC_SELECT_VOCATION_AWAKE, 0, "职业觉醒", common, 1, 1, std::nullopt},
    };
    return rows;
}

}  // namespace

YLSelectManager::YLSelectManager() { initSelectInfo(); }

void YLSelectManager::initSelectInfo() {
    // Each row gets a new record, so running this again drops the remembered picks and sort codes,
    // and pointers taken earlier no longer refer to the stored records.
    for (const auto& row : purposes()) {
        auto vo = std::make_shared<YLSelectVo>();
        vo->id = row.code;
        vo->des = row.text ? Config::LanguageConfig::textOrNumber(row.text) : row.literal;
        vo->sortArr = row.sortArr;
        vo->curSort = row.curSort;
        vo->selectNum = row.selectNum;
        if (row.conflicts) vo->conflicts = *row.conflicts;
        _selectStateDic[row.code] = vo;
    }
}

void YLSelectManager::setTYPE(int32_t code) {
    _curType = code;
    resetSelectIDs(code);
}

void YLSelectManager::resetSelectIDs(int32_t code) {
    if (code != I::MERC_SELECT_MAIN && code != I::MERC_SELECT_SUB && code != I::MERC_SELECT_MATE) return;
    std::vector<MercId> captain, members, mates;
    for (const auto& merc : YLStartManager::getInstance()->getTeamMember(0)) {
        // isChuZhan 1 is the main team, split by pos, and 2 is the mates: a hero with isChuZhan 1
        // and pos 3 becomes a member pick.
        if (merc->isChuZhan == 1 && merc->pos == 1) {
            captain.push_back(merc->mercId);
        } else if (merc->isChuZhan == 1 && merc->pos > 1) {
            members.push_back(merc->mercId);
        } else if (merc->isChuZhan == 2) {
            mates.push_back(merc->mercId);
        }
    }
    // All three are written whichever line-up code was asked for, since the member list excludes
    // the captain's picks and the mate list excludes both. An empty team clears its old picks.
    setSelectArr(I::MERC_SELECT_MAIN, std::move(captain));
    setSelectArr(I::MERC_SELECT_SUB, std::move(members));
    setSelectArr(I::MERC_SELECT_MATE, std::move(mates));
}

std::shared_ptr<YLSelectVo> YLSelectManager::getSelectInfo(int32_t code) const {
    auto it = _selectStateDic.find(code);
    return it == _selectStateDic.end() ? nullptr : it->second;
}

void YLSelectManager::setSelectInfo(std::shared_ptr<YLSelectVo> vo) {
    // Stored under the record's own id, not the current purpose. std::move is only a cast here, so
    // vo->id is still readable; the assignment itself empties vo.
    if (vo) _selectStateDic[vo->id] = std::move(vo);
}

std::vector<Socket::MercId> YLSelectManager::getSelections(int32_t code) {
    auto vo = getSelectInfo(code);
    if (!vo) return {};
    auto store = YLStartManager::getInstance();
    std::vector<MercId> kept;
    // With picks 11, 12 and 13 and hero 12 gone, 11 and 13 are kept in that order and written
    // back, so the record shrinks along with the result.
    for (MercId id : vo->selectIds)
        if (store->getBaseInfoByMercId(id)) kept.push_back(id);
    vo->selectIds = kept;
    return kept;
}

void YLSelectManager::setSelectArr(int32_t code, std::vector<MercId> ids) {
    if (auto vo = getSelectInfo(code)) vo->selectIds = std::move(ids);
}

std::vector<Socket::MercId> YLSelectManager::getCurSelectArr() const {
    auto vo = getCurSelectVo();
    return vo ? vo->selectIds : std::vector<MercId>{};
}

std::shared_ptr<Start::model::vo::MercBaseInfo> YLSelectManager::getSelectMerc(int32_t code) const {
    auto vo = getSelectInfo(code);
    // Only the first pick is looked at. A 0 there is what stripHeroes stores when it has no hero
    // to pick.
    if (!vo || vo->selectIds.empty() || vo->selectIds.front() == 0) return nullptr;
    return YLStartManager::getInstance()->getBaseInfoByMercId(vo->selectIds.front());
}

std::string YLSelectManager::getSortDes(int32_t mode) {
    // Mode 1 gives text 137 and mode 13 gives 149; mode 0 or 14 falls back to 136.
    const int32_t text = mode >= 1 && mode <= LAST_SORT ? SORT_TEXT + mode - 1 : NO_SORT_TEXT;
    return Config::LanguageConfig::textOrNumber(text);
}

}  // namespace Module::YingLingNew::SelectHelper::model
