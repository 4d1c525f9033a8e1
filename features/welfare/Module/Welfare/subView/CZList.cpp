/*
 * Chooses which recharge rows are listed and gives each a CZItem cell. fillCell builds a new cell
 * from a row, while updateCell puts another row into an existing one through setInfo.
 */
#include "features/welfare/Module/Welfare/subView/CZList.h"

#include "features/welfare/Module/Welfare/module/WelfareChargeVo.h"
#include "features/welfare/Module/Welfare/subView/CZItem.h"
#include "login/GameBase/platform/PlatformSDK.h"

namespace Module::Welfare::subView {

using GameBase::platform::PlatformSDK;

namespace {
// The SDK's call comes before the list is laid out.
int32_t itemHeight() {
    if (PlatformSDK::PLATFORM_NAME == CZList::PREPARING_CHANNEL)
        PlatformSDK::getInstance().spicialCall(CZList::PRE_GETTING_DATA);
    return PlatformSDK::PLATFORM_NAME == CZList::ZOLT_CHANNEL ? CZList::ITEM_HEIGHT_ZOLT : CZList::ITEM_HEIGHT;
}
}  // namespace

// itemHeight runs while the base's arguments are evaluated, before the list exists, so it must not
// depend on any member of the list.
CZList::CZList(engine::display::DisplayObject*) : LMList(ITEM_WIDTH, itemHeight(), PAGE_SIZE, 0, 1, 1, ROW_SPACE, 0) {}

CZList::Rows CZList::shownRows(const Rows& rows, bool firstCharge) {
    // Outside the offer the rows pass through unfiltered; during it null rows drop out together
    // with the tiers that are not double.
    if (!firstCharge) return rows;
    Rows doubles;
    for (const auto& row : rows)
        if (row && row->is_double == 1) doubles.push_back(row);
    return doubles;
}

CZList::DisplayObjectPtr CZList::fillCell(const runtime::Value& row) {
    return std::make_shared<CZItem>(row.as<module::WelfareChargeVo>());
}

void CZList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) {
    if (auto* item = dynamic_cast<CZItem*>(cell.get())) item->setInfo(row.as<module::WelfareChargeVo>());
}

}  // namespace Module::Welfare::subView
