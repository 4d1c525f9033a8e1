/*
 * Holds the last alchemy replies and looks up level rows in a table that is loaded by the first
 * lookup. Both lookups pass through getCurrentExpGoldByLv, which triggers the load, so callers
 * need no set-up call. A level without a row gives null, which callers have to handle.
 */
#include "features/market/Module/lianji/model/LianJiMgr.h"

#include <algorithm>
#include <cmath>

#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/market/Module/lianji/vo/LianJinGlodVo.h"
#include "net/Socket/lianji/SCMD2700.h"
#include "net/Socket/lianji/SCMD2701.h"
#include "platform/runtime/lang/Error.h"

namespace Module::lianji::model {

using GameBase::Log::controller::SLOG;

LianJiMgr::LianJiMgr() = default;
LianJiMgr::~LianJiMgr() = default;

int32_t LianJiMgr::freeTimes() const {
    // Gives 0 both before the first reply and when the reply has no such field.
    return lianJiInfo && !lianJiInfo->c_freeTimes.isNull() ? lianJiInfo->c_freeTimes->value : 0;
}

void LianJiMgr::initLianExpGold() {
    // The optional itself marks the load as done, so a table that came out empty still counts as
    // loaded.
    if (_expUpGoldDic) return;
    _expUpGoldDic.emplace();
    SLOG::RE();
    try {
        auto doc = GameBase::SoundMgr::XMLParser::loadTable(LEVEL_FILE);
        for (const auto& row : doc->document_element().children("item")) {
            auto record = std::make_shared<vo::LianJinGlodVo>();
            // Fills the id that keys the map below; if an id repeats, the later row replaces the
            // earlier.
            GameBase::SoundMgr::XMLParser::XMLList2Object(record.get(), row);
            (*_expUpGoldDic)[record->id] = std::move(record);
        }
    } catch (const runtime::Error& e) {
        // Left empty and not read again: every level shows "+0" and a full bar.
        SLOG::ERROR(std::string("alchemy table ") + LEVEL_FILE + " not read: " + e.message());
    }
    SLOG::PE(LEVEL_FILE);
}

LianJiMgr::Row LianJiMgr::getCurrentExpGoldByLv(int32_t lv) {
    initLianExpGold();
    auto it = _expUpGoldDic->find(lv);
    return it == _expUpGoldDic->end() ? nullptr : it->second;
}

LianJiMgr::Row LianJiMgr::getNextLianExpGoldByLv(int32_t lv) {
    // lv + 1 would overflow here.
    if (lv == INT32_MAX) return nullptr;
    return getCurrentExpGoldByLv(lv + 1);
}

double LianJiMgr::barWidth(double value, double full, double length) {
    // The negated comparisons also reject NaN, which a plain full <= 0 would let through.
    if (!(full > 0) || !(length > 0) || !std::isfinite(value)) return 0;
    // 30 of 120 over a length of 200 gives 0.25 * 200 = 50; 150 of 120 is clamped to the full 200.
    return std::clamp(value / full, 0.0, 1.0) * length;
}

}  // namespace Module::lianji::model
