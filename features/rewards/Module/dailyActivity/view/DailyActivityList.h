/*
 * Carries slots through the generic list component: box wraps a slot pointer as a runtime value,
 * fillCell builds a new row from such a value, and updateCell refills a row that already exists.
 */
#pragma once
// The schedule's slot list: rows 588 by 80, six a page.
#include <memory>
#include <string>

#include "features/rewards/Module/dailyActivity/model/DailyItemVo.h"
#include "features/rewards/Module/dailyActivity/view/DailyActivityItem.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::dailyActivity::view {

class DailyActivityList : public ::common::uiComponents::LMList::LMList {
public:
    using Slot = std::shared_ptr<model::DailyItemVo>;
    DailyActivityList() : LMList(588, 80, 6, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "DailyActivityList"; }
    static runtime::Value box(const Slot& slot) { return runtime::Value::box(slot); }
    // Gives a null slot when the value holds another type, and DailyActivityItem::update leaves
    // the row's texts alone for a null slot.
    static Slot unbox(const runtime::Value& data) {
        const Slot* slot = data.unbox<Slot>();
        return slot ? *slot : nullptr;
    }
    DisplayObjectPtr fillCell(const runtime::Value& data) override {
        return std::make_shared<DailyActivityItem>(unbox(data));
    }
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override {
        if (auto* cell = dynamic_cast<DailyActivityItem*>(renderer.get())) cell->update(unbox(data));
    }
};

}  // namespace Module::dailyActivity::view
