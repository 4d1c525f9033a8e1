/*
 * Answers questions about emblems from configuration tables that are read on first use. Two
 * independent loads, each guarded by its own flag, fill the maps: pashXml reads the emblem, rank,
 * rising-star and cost tables, and initEmblemActiveCfg reads the set-bonus tiers. The lookups
 * return null for an unknown key. On top of them the manager works out an emblem's attribute and
 * the set bonus of the whole lineup, for which it counts the worn emblems by strengthening level.
 */
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"

#include <algorithm>
#include <pugixml.hpp>
#include <vector>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/TableRows.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/emblem/Module/emblem/vo/EmblemActiveVo.h"
#include "features/emblem/Module/emblem/vo/EmblemAtt.h"
#include "features/emblem/Module/emblem/vo/EmblemCfg.h"
#include "features/emblem/Module/emblem/vo/EmblemCostCfg.h"
#include "features/emblem/Module/emblem/vo/EmblemRankCfg.h"
#include "features/emblem/Module/emblem/vo/EmblemUpstarCfg.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Value.h"

namespace Module::emblem::Manager {

using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::numberAttr;
using GameBase::SoundMgr::readRowsById;
using GameBase::SoundMgr::XMLParser;

namespace {

// The runtime's int multiplication stored into an int: the product wraps to 32 bits.
int32_t wrappedProduct(int32_t a, int32_t b) {
    // Multiplying in 64 bits avoids signed overflow, and the cast to unsigned keeps the low 32
    // bits: 50000 * 50000 = 2500000000 comes out as -1794967296.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(a) * static_cast<int64_t>(b)));
}

}  // namespace

EmblemMgr::EmblemMgr() = default;
EmblemMgr::~EmblemMgr() = default;

void EmblemMgr::pashXml() {
    if (_hasPash) return;
    // Set before the reads, so the tables are read at most once, whatever the outcome.
    _hasPash = true;
    readRowsById<vo::EmblemCfg>(_cfgDic, INFO_FILE, "emblem");
    readRowsById<vo::EmblemRankCfg>(_rankDic, RANK_FILE, "emblem");
    readRowsById<vo::EmblemUpstarCfg>(_upstarDic, UPSTAR_FILE, "emblem");
    readRowsById<vo::EmblemCostCfg>(_costDic, COST_FILE, "emblem");
}

EmblemMgr::Cfg EmblemMgr::get_cfg(int32_t id) {
    pashXml();
    auto it = _cfgDic.find(id);
    return it == _cfgDic.end() ? nullptr : it->second;
}

EmblemMgr::RankCfg EmblemMgr::get_rank_cfg(int32_t grade) {
    pashXml();
    auto it = _rankDic.find(grade);
    return it == _rankDic.end() ? nullptr : it->second;
}

EmblemMgr::UpstarCfg EmblemMgr::get_upstar_cfg(int32_t id) {
    pashXml();
    auto it = _upstarDic.find(id);
    return it == _upstarDic.end() ? nullptr : it->second;
}

// The base value grows with the strengthening level, then with the rank: value 120 at strong 5
// gives 600, and a rank row with att_rate 1 makes it 1200. Without a rank row the product stays as
// it is; an item without an emblem row yields a default EmblemAtt.
vo::EmblemAtt EmblemMgr::get_emblem_attri(const Item::Record::ItemBase& item) {
    vo::EmblemAtt att;
    auto cfg = get_cfg(item.cfg_id);
    if (!cfg) return att;
    int32_t v = wrappedProduct(cfg->value, item.strong);
    if (auto rank = get_rank_cfg(item.rank)) v = runtime::toInt32(static_cast<double>(v) * (rank->att_rate + 1.0));
    att.type = cfg->type;
    att.value = v;
    return att;
}

// Does not load the tables itself, so pashXml must have run before, for instance through get_cfg.
// A result of 0 also stands for an unknown level or a kind outside 1 to 3.
int32_t EmblemMgr::get_strong_cost(int32_t kind, int32_t level) const {
    auto it = _costDic.find(level);
    if (it == _costDic.end()) return 0;
    switch (kind) {
        case 1: return it->second->type1;
        case 2: return it->second->type2;
        case 3: return it->second->type3;
        default: return 0;
    }
}

void EmblemMgr::initEmblemActiveCfg() {
    if (_hasActive) return;
    // Set before the read, so a table that fails to load is logged once and not tried again;
    // lookups then find no tier.
    _hasActive = true;
    try {
        SLOG::RE();
        auto doc = XMLParser::loadTable(ACTIVE_FILE);
        for (const auto& row : doc->document_element().children("item")) {
            const int32_t tier = numberAttr(row, "activeLv");
            // Rows with the same activeLv merge into one tier. The first row sets its level, count
            // and description, and every row adds one bonus: three rows with activeLv 2 give one
            // record with three entries in buf.
            auto& vo = _emblemActiveDic[tier];
            if (!vo) {
                vo = std::make_shared<vo::EmblemActiveVo>();
                vo->activeLv = tier;
                vo->emblemLv = numberAttr(row, "emblemLv");
                vo->emblemNum = numberAttr(row, "emblemNum");
                vo->desc = row.attribute("desc").as_string();
                // Keeps the highest emblem level any tier asks for, which getYLEmblemInfo needs.
                mTopTierLevel = std::max(mTopTierLevel, vo->emblemLv);
            }
            auto bonus = std::make_shared<Socket::itemCmd::SCMDItemAttri>();
            bonus->type = Socket::Int8(Item::Main::ItemManager::des_to_type(row.attribute("activeAttr").as_string()));
            // Stored in 16 bits, so activeValue has to fit that range.
            bonus->value = Socket::Int16(numberAttr(row, "activeValue"));
            vo->buf.push_back(std::move(bonus));
        }
        SLOG::PE(ACTIVE_FILE);
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("emblem table ") + ACTIVE_FILE + " not read: " + e.message());
    }
}

EmblemMgr::ActiveVo EmblemMgr::getEmblemActiveVoByActiveLv(int32_t tier) {
    initEmblemActiveCfg();
    auto it = _emblemActiveDic.find(tier);
    return it == _emblemActiveDic.end() ? nullptr : it->second;
}

// The level must equal a tier's emblemLv exactly; a level between two tiers gives -1. If tier 2
// asks for 6 emblems of level 20, then (20, 5) gives -1 and (20, 6) gives 2.
int32_t EmblemMgr::checkemblemActivate(int32_t emblemLv, int32_t count) {
    initEmblemActiveCfg();
    for (const auto& [tier, vo] : _emblemActiveDic)
        if (vo->emblemLv == emblemLv) return count >= vo->emblemNum ? vo->activeLv : -1;
    return -1;
}

// Counts emblems across all heroes of the lineup together, not per hero. Four emblems at strong 10
// on one hero and two at 20 on another give {10: 4, 20: 2}. Missing heroes and empty emblem
// entries are skipped.
EmblemMgr::LineupInfo EmblemMgr::getYLEmblemInfo() {
    auto* items = Item::Main::ItemManager::getInstance().get();
    std::map<int32_t, int32_t> counts;
    for (const auto& hero : YingLingNew::Start::model::YLStartManager::getInstance()->getTeamMember(LINEUP)) {
        if (!hero) continue;
        for (const auto& emblem : items->get_role_emblems(static_cast<int32_t>(hero->mercId)))
            if (emblem) ++counts[emblem->strong];
    }
    return Item::Main::countSetBonus(
        counts,
        [this] {
            // The load must come before the return, because it is what fills mTopTierLevel.
            initEmblemActiveCfg();
            return mTopTierLevel;
        },
        [this](int32_t level, int32_t count) { return checkemblemActivate(level, count); });
}

std::string EmblemMgr::getEmblemIconNameByLevel(int32_t tier) {
    // Also covers the -1 that checkemblemActivate returns for no active tier, so there is an icon
    // name even then. At the other end, tiers above 5 share the fifth icon.
    if (tier <= 1) return "icon_sp01";
    if (tier == 2) return "icon_sp02";
    if (tier == 3) return "icon_sp03";
    if (tier == 4) return "icon_sp04";
    return "icon_sp05";
}

}  // namespace Module::emblem::Manager
