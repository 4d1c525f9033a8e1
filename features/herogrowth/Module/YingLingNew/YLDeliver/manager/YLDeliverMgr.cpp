/*
 * Answers what a transfer costs from rows grouped by kind and sorted by `num`. The constructor
 * reads the table, and lookups go through rowsOf, which makes sure it is loaded. An unknown kind
 * or measure costs 0.
 */
#include "features/herogrowth/Module/YingLingNew/YLDeliver/manager/YLDeliverMgr.h"

#include <algorithm>

#include "features/hero/Module/YingLingNew/common/TableRows.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/manager/YLDeliverCfg.h"

namespace Module::YingLingNew::YLDeliver::manager {

YLDeliverMgr::YLDeliverMgr() { pashXml(); }

void YLDeliverMgr::pashXml() {
    if (_hasInit) return;
    Module::YingLingNew::common::readTableRows<YLDeliverCfg>(
        FILE, nullptr, [this](const std::shared_ptr<YLDeliverCfg>& row) { _dic[row->id].push_back(row); });
    // Rows of equal `num` keep their file order.
    for (auto& [kind, rows] : _dic)
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->num < b->num; });
    // Set even when no row was read, so an empty table is not read again at each lookup.
    _hasInit = true;
}

const std::vector<std::shared_ptr<YLDeliverCfg>>* YLDeliverMgr::rowsOf(int32_t type) {
    pashXml();
    auto it = _dic.find(type);
    return it == _dic.end() ? nullptr : &it->second;
}

// Relies on the ascending order made by pashXml: with rows for 10, 20 and 30, a measure of 15
// takes the row of 20.
int32_t YLDeliverMgr::getCostNum(int32_t type, int32_t num) {
    if (const auto* rows = rowsOf(type))
        for (const auto& row : *rows)
            if (row->num >= num) return row->item_num;
    return 0;
}

int32_t YLDeliverMgr::getTalentCostNum(int32_t type, int32_t num) {
    if (const auto* rows = rowsOf(type))
        for (const auto& row : *rows)
            if (row->num == num) return row->item_num;
    return 0;
}

int32_t YLDeliverMgr::getCostItemCfg() {
    if (const auto* rows = rowsOf(KIND_LEVEL))
        for (const auto& row : *rows)
            if (row->item_id != 0) return row->item_id;
    return 0;
}

}  // namespace Module::YingLingNew::YLDeliver::manager
