/*
 * Reads the reward table at the first query and searches the sorted rows in memory from then on.
 * The optional tells a table not yet read from one that was read and is empty.
 */
#include "features/rewards/Module/levelReward/model/LevelRewardManager.h"

#include <algorithm>
#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/rewards/Module/common/WireValue.h"

namespace Module::levelReward::model {

using GameBase::Log::controller::SLOG;
using rewards::intAttr;

void LevelRewardManager::initLevelRewardArr() {
    if (_levelRewardArr) return;
    // Set before loading, so a failed read is not tried again at every query and getLevelRewardVo
    // can dereference the array on every path.
    _levelRewardArr.emplace();
    std::shared_ptr<pugi::xml_document> doc;
    try {
        doc = GameBase::SoundMgr::XMLParser::loadTable(TABLE);
    } catch (const std::exception& e) {
        SLOG::ERROR(std::string("table ") + TABLE + " not read: " + e.what());
    }
    if (!doc) return;
    for (const auto& item : doc->document_element().children("item")) {
        auto vo = std::make_shared<vo::LevelRewardVo>();
        vo->id = intAttr(item, "id");
        vo->level = intAttr(item, "level");
        vo->rewardType = item.attribute("rewardType").as_string();
        vo->rewardNum = intAttr(item, "rewardNum");
        _levelRewardArr->push_back(vo);
    }
    // Kept sorted by level: every query wants the order.
    std::stable_sort(_levelRewardArr->begin(), _levelRewardArr->end(),
                     [](const auto& a, const auto& b) { return a->level < b->level; });
}

// The first match is the nearest level because the rows are sorted; of rows with equal levels, the
// one earlier in the table wins. With levels 10, 20 and 30, level 12 gives row 20, 30 gives row 30
// and 31 gives null.
std::shared_ptr<vo::LevelRewardVo> LevelRewardManager::getLevelRewardVo(int32_t level) {
    initLevelRewardArr();
    for (const auto& row : *_levelRewardArr)
        if (row->level >= level) return row;
    return nullptr;
}

}  // namespace Module::levelReward::model
