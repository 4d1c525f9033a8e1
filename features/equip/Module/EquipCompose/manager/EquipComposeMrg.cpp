/*
 * Loads the recipe table from XML into a map keyed by recipe id and hands it out as a list.
 * Loading happens on the first request and is remembered by _hasInit, which is set only after a
 * complete read. The dungeon ids come from the game parameters instead and do not depend on the
 * table.
 */
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"

#include <pugixml.hpp>

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/equip/Module/EquipCompose/vo/EquipComposeCfg.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"

namespace Module::EquipCompose::manager {

using GameBase::Log::controller::SLOG;

namespace {

// A fraction is cut off; an empty or non-numeric text gives 0.
int32_t toIntOrZero(const std::string& text) { return runtime::toInt32(runtime::stringToNumber(text)); }

// pugixml gives an empty text for a missing attribute, so an absent column reads as 0 just like an
// empty one.
int32_t attributeInt(const pugi::xml_node& row, const char* name) { return toIntOrZero(row.attribute(name).value()); }
}  // namespace

EquipComposeMrg::EquipComposeMrg() = default;

void EquipComposeMrg::init_item_cfg() {
    if (_hasInit) return;
    SLOG::RE();
    // Rows are gathered in a local map, so an error halfway through never leaves a partly filled
    // _cfgDic.
    std::map<int32_t, Cfg> rows;
    try {
        auto doc = GameBase::SoundMgr::XMLParser::loadTable(TABLE_FILE);
        for (const auto& item : doc->document_element().children("item")) {
            auto cfg = std::make_shared<vo::EquipComposeCfg>();
            cfg->id = attributeInt(item, "id");
            cfg->item_id = attributeInt(item, "item_id");
            cfg->stuff1 = attributeInt(item, "stuff1");
            cfg->num1 = attributeInt(item, "num1");
            cfg->stuff2 = attributeInt(item, "stuff2");
            cfg->num2 = attributeInt(item, "num2");
            cfg->stuff3 = attributeInt(item, "stuff3");
            cfg->num3 = attributeInt(item, "num3");
            // For a duplicate id the later row replaces the earlier one; rows without a usable id
            // all fall under key 0.
            rows[cfg->id] = std::move(cfg);
        }
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("recipe table not read: ") + e.message());
        _cfgDic.clear();
        // Returning before _hasInit is set is what lets the next call try again.
        return;
    }
    _cfgDic = std::move(rows);
    SLOG::PE(TABLE_NAME);
    _hasInit = true;
}

std::vector<EquipComposeMrg::Cfg> EquipComposeMrg::get_cfg() {
    if (!_hasInit) init_item_cfg();
    std::vector<Cfg> list;
    list.reserve(_cfgDic.size());
    // Only the pointers are copied, so a change to a record through this list shows up in every
    // other list.
    for (const auto& [id, cfg] : _cfgDic) list.push_back(cfg);
    return list;
}

std::vector<int32_t> EquipComposeMrg::get_5n_dun() const {
    return GameBase::GameMain::Model::EntryMgr::getInstance()->getSysIdList(SYS_5N_DUN);
}

}  // namespace Module::EquipCompose::manager
