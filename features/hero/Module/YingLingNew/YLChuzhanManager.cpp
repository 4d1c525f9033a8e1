/*
 * Loads a table of per-level rows into a map ordered by level and answers lookups from it. The
 * constructor does the read, and the getters then work on the map alone, except that
 * get_cost_by_lv asks for the current VIP bonus at each call, so a changed bonus needs no reload.
 */
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"

#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "mainscreen/GameBase/vip/model/VIPPrivilege.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew {

using GameBase::Log::controller::SLOG;

namespace {

int32_t intOf(const pugi::xml_node& row, const char* name) {
    return runtime::toInt32(runtime::stringToNumber(row.attribute(name).value()));
}
}  // namespace

YLChuzhanManager::YLChuzhanManager() { init_cost_cfg(); }

void YLChuzhanManager::init_cost_cfg() {
    try {
        SLOG::RE();
        // A runtime::Error thrown here is caught below, so construction goes on and the map stays
        // as it was.
        auto doc = GameBase::SoundMgr::XMLParser::loadTable(TABLE);
        for (const auto& item : doc->document_element().children("item")) {
            auto row = std::make_shared<CostRow>();
            row->lv = intOf(item, "id");
            row->exp = intOf(item, "exp");
            row->cost = intOf(item, "cost");
            row->power = intOf(item, "power");
            // A later row with the same `id` replaces the earlier one.
            _cfgDic[row->lv] = std::move(row);
        }
        SLOG::PE("acc_cost");
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("team cost table not read: ") + e.message());
    }
}

int32_t YLChuzhanManager::get_cost_by_lv(int32_t lv) const {
    int32_t bonus = 0;
    // Without a VIP manager or this privilege the bonus stays 0.
    if (auto vip = GameBase::vip::model::VipManager::existing())
        if (auto privilege = vip->getCurPrivilegeByType(VIP_COST_PRIVILEGE)) bonus = privilege->limit;
    auto row = getUpgradeVo(lv);
    if (!row) return 0;
    // Added as double so that the sum cannot overflow int32_t before the conversion.
    return runtime::toInt32(static_cast<double>(row->cost) + bonus);
}

int32_t YLChuzhanManager::getPower(int32_t oldLevel, int32_t newLevel) const {
    // Levels without a row add nothing, so only the rows in range are walked.
    double total = 0;
    if (newLevel <= oldLevel) return 0;
    // The range is half open: going from level 3 to 5 adds rows 3 and 4 but not 5.
    for (auto it = _cfgDic.lower_bound(oldLevel); it != _cfgDic.end() && it->first < newLevel; ++it)
        total += it->second->power;
    return runtime::toInt32(total);
}

std::shared_ptr<const YLChuzhanManager::CostRow> YLChuzhanManager::getUpgradeVo(int32_t level) const {
    auto it = _cfgDic.find(level);
    return it == _cfgDic.end() ? nullptr : it->second;
}

}  // namespace Module::YingLingNew
