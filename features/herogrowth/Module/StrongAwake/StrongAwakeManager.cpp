/*
 * Serves the defeat hint from two tables that are read on first use and then kept in memory. The
 * random hint and the level filter both go through the private loaders, so callers need no loading
 * step of their own.
 */
#include "features/herogrowth/Module/StrongAwake/StrongAwakeManager.h"

#include <cmath>

#include "core/Config/AccountInfo.h"
#include "features/hero/Module/YingLingNew/common/TableRows.h"
#include "features/herogrowth/Module/StrongAwake/vo/StrongAwakeBtnVo.h"
#include "features/herogrowth/Module/StrongAwake/vo/StrongAwakeTipVo.h"
#include "platform/runtime/lang/Random.h"

namespace Module::StrongAwake {

const std::vector<StrongAwakeManager::Tip>& StrongAwakeManager::tips() {
    if (!_strongAwakeTipArr) {
        // Set before the read because the callback appends through it, and because an empty table
        // then still counts as read and is not opened again.
        _strongAwakeTipArr.emplace();
        Module::YingLingNew::common::readTableRows<vo::StrongAwakeTipVo>(
            TIPS_FILE, nullptr, [this](const Tip& row) { _strongAwakeTipArr->push_back(row); });
    }
    return *_strongAwakeTipArr;
}

const std::map<int32_t, std::vector<StrongAwakeManager::Btn>>& StrongAwakeManager::buttons() {
    if (!_strongAwakeBtnDic) {
        _strongAwakeBtnDic.emplace();
        Module::YingLingNew::common::readTableRows<vo::StrongAwakeBtnVo>(
            BTN_FILE, nullptr, [this](const Btn& row) { (*_strongAwakeBtnDic)[row->id].push_back(row); });
    }
    return *_strongAwakeBtnDic;
}

StrongAwakeManager::Tip StrongAwakeManager::getRandomTip() {
    const auto& all = tips();
    if (all.empty()) return nullptr;
    // With 4 hints a draw of 0.74 gives floor(2.96) = 2. The min() below keeps a draw of 1.0,
    // which would give 4, on the last index, 3.
    const auto index = static_cast<size_t>(std::floor(runtime::Random::next() * static_cast<double>(all.size())));
    return all[std::min(index, all.size() - 1)];
}

std::vector<StrongAwakeManager::Btn> StrongAwakeManager::getBtnsDepenByLevel() {
    std::vector<Btn> out;
    // Read at each call, so a level gained since the last hint counts.
    const int32_t level = Config::AccountInfo::level;
    for (const auto& [id, rows] : buttons())
        for (const auto& row : rows)
            if (row->holds(level)) out.push_back(row);
    return out;
}

}  // namespace Module::StrongAwake
