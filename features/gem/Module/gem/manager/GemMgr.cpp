/*
 * Loads the gem tables once and answers the screens' questions from the maps they fill. Each table
 * query calls pashxml() first, so callers need no set-up step. The line-up summary counts gems per
 * level from the heroes' records and passes the counts on to countSetBonus, with
 * checkGemActivate() deciding the tiers. boostPanel(), currentTip() and nextTip() then work from
 * that summary and do not count again.
 */
#include "features/gem/Module/gem/manager/GemMgr.h"

#include <algorithm>
#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/TableRows.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/gem/Module/gem/vo/GemActivateVo.h"
#include "features/gem/Module/gem/vo/GemLvCfg.h"
#include "features/gem/Module/gem/vo/GemTypeCfg.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Value.h"

namespace Module::gem::manager {

using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::numberAttr;
using GameBase::SoundMgr::readRowsById;
using GameBase::SoundMgr::XMLParser;

GemMgr::GemMgr() = default;
GemMgr::~GemMgr() = default;

void GemMgr::pashxml() {
    if (_hasPash) return;
    // Set before the reading, so the tables are tried once and not again on every query, even when
    // one of them cannot be read.
    _hasPash = true;
    readRowsById<vo::GemLvCfg>(_lvDic, HOLE_FILE, "gem");
    readRowsById<vo::GemTypeCfg>(_typeDic, WEAR_FILE, "gem");
    parseGemActivateXml();
}

void GemMgr::parseGemActivateXml() {
    try {
        // The tiers are built in locals and moved into the members only at the end. An error
        // halfway leaves the earlier tiers and their top level untouched and still matching each
        // other.
        std::map<int32_t, ActivateVo> tiers;
        int32_t top = 0;
        auto doc = XMLParser::loadTable(ACTIVATE_FILE);
        for (const auto& row : doc->document_element().children()) {
            // Comments and text between the rows are children too and carry no attributes.
            if (row.type() != pugi::node_element) continue;
            const int32_t id = numberAttr(row, "id");
            // Several rows may share an id, each adding one bonus: three rows with id 2 make one
            // tier with three entries in buf.
            auto& tier = tiers[id];
            if (!tier) {
                // A tier keeps the level, count and text of its first row.
                tier = std::make_shared<vo::GemActivateVo>();
                tier->id = id;
                tier->level = numberAttr(row, "level");
                tier->num = numberAttr(row, "num");
                tier->desc = row.attribute("desc").as_string();
                // Taken from a tier's first row only, like its level. Tiers of levels 2, 5 and 3
                // give 5.
                top = std::max(top, tier->level);
            }
            auto bonus = std::make_shared<Socket::itemCmd::SCMDItemAttri>();
            bonus->type = Socket::Int8(Item::Main::ItemManager::des_to_type(row.attribute("type").as_string()));
            bonus->value = Socket::Int16(numberAttr(row, "value"));
            tier->buf.push_back(std::move(bonus));
        }
        _gemActivateDic = std::move(tiers);
        mTopTierLevel = top;
    } catch (const runtime::Error& e) {
        // The error stops here, so a query after a failed first read finds no tiers and answers
        // null or -1.
        SLOG::ERROR(std::string("gem table ") + ACTIVATE_FILE + " not read: " + e.message());
    }
}

int32_t GemMgr::getOpenLv(int32_t hole) {
    pashxml();
    auto it = _lvDic.find(hole);
    return it == _lvDic.end() ? 0 : it->second->lv;
}

GemMgr::TypeCfg GemMgr::getTypeCfg(int32_t career) {
    pashxml();
    auto it = _typeDic.find(career);
    return it == _typeDic.end() ? nullptr : it->second;
}

GemMgr::ActivateVo GemMgr::getGemActivateCfg(int32_t id) {
    pashxml();
    auto it = _gemActivateDic.find(id);
    return it == _gemActivateDic.end() ? nullptr : it->second;
}

int32_t GemMgr::checkGemActivate(int32_t level, int32_t count) {
    pashxml();
    // The search ends at the first tier of this level, whether or not its count is met. If that
    // tier asks for 4 gems, a count of 4 gives its id and a count of 3 gives -1, even when a later
    // tier of the same level asks for fewer.
    for (const auto& [id, tier] : _gemActivateDic)
        if (tier->level == level) return tier->num <= count ? tier->id : -1;
    return -1;
}

// Levels outside 1 to 5 take the nearest icon: 0 gives the first, 8 the fifth.
std::string GemMgr::getGemIconNameByLevel(int32_t n) {
    if (n <= 1) return "gem_icon_1";
    if (n == 2) return "gem_icon_2";
    if (n == 3) return "gem_icon_3";
    if (n == 4) return "gem_icon_4";
    return "gem_icon_5";
}

GemMgr::LineupInfo GemMgr::getYLGemsInfo() {
    auto* items = Item::Main::ItemManager::getInstance().get();
    auto* heroes = YingLingNew::Start::model::YLStartManager::getInstance().get();
    // Gems of exactly each level, over all heroes of the line-up together. Two heroes with level 3
    // gems, two on one and one on the other, give counts[3] = 3.
    std::map<int32_t, int32_t> counts;
    for (const auto& hero : heroes->getTeamMember(LINEUP)) {
        // Empty places in the line-up and heroes without a stats record add nothing.
        if (!hero) continue;
        auto stats = heroes->getExInfoByMercId(hero->mercId);
        if (!stats) continue;
        for (const auto& stone : stats->q_stone) {
            if (!stone || !stone->a_stoneId.has_value()) continue;
            // A gem the item table lacks has no level to count at.
            if (auto cfg = items->get_cfg(stone->a_stoneId->value)) ++counts[cfg->level];
        }
    }
    return Item::Main::countSetBonus(
        counts,
        [this] {
            // mTopTierLevel is read directly here, so the tables must be loaded first; it is 0
            // until then.
            pashxml();
            return mTopTierLevel;
        },
        [this](int32_t level, int32_t count) { return checkGemActivate(level, count); });
}

GemMgr::BoostPanel GemMgr::boostPanel(const LineupInfo& info) {
    BoostPanel panel;
    // The summary's -1 for no tier becomes 0, which makes the next tier 1. The step to the next
    // tier relies on tier ids rising by one: with tier 2 reached, only id 3 is looked up.
    panel.current = info.atv > 0 ? info.atv : 0;
    const int32_t next = panel.current + 1;
    if (getGemActivateCfg(next)) panel.next = next;
    return panel;
}

std::optional<GemMgr::TipAsk> GemMgr::currentTip(const LineupInfo& info) {
    if (info.atv <= 0) return std::nullopt;
    return TipAsk{info.atv, info.num};
}

std::optional<GemMgr::TipAsk> GemMgr::nextTip(const LineupInfo& info) {
    // Both -1 and 0 lead to tier 1; a reached tier 2 leads to 3.
    const int32_t next = std::max(info.atv + 1, 1);
    auto tier = getGemActivateCfg(next);
    if (!tier) return std::nullopt;
    // The count is taken at the next tier's own level, not from info.num, which belongs to the
    // tier already reached. A level missing from the map counts as 0 gems.
    auto it = info.all.find(tier->level);
    return TipAsk{next, it == info.all.end() ? 0 : it->second};
}

}  // namespace Module::gem::manager
