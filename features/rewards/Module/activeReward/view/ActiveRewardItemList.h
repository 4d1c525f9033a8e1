/*
 * Carries missions through the untyped list: each shared pointer is boxed for the data provider,
 * then unboxed when a row is created or reused for other data.
 */
#pragma once
// The activity points' mission list: rows 575 by 60, four a page, 5 apart.
#include <memory>
#include <string>

#include "features/rewards/Module/activeReward/view/ActiveRewardItem.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::activeReward::view {

class ActiveRewardItemList : public ::common::uiComponents::LMList::LMList {
public:
    using Mission = ActiveRewardItem::Mission;
    ActiveRewardItemList() : LMList(575, 60, 4, 0, 1, 1, 5, 0) {}
    std::string className() const override { return "ActiveRewardItemList"; }
    static runtime::Value box(const Mission& mission) { return runtime::Value::box(mission); }
    static Mission unbox(const runtime::Value& data) {
        // A value that holds no Mission becomes a null one, which the row accepts without drawing.
        const Mission* mission = data.unbox<Mission>();
        return mission ? *mission : nullptr;
    }
    DisplayObjectPtr fillCell(const runtime::Value& data) override {
        return std::make_shared<ActiveRewardItem>(unbox(data));
    }
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override {
        // The reused row keeps its layout parts and tap listener and takes over just the mission.
        if (auto* cell = dynamic_cast<ActiveRewardItem*>(renderer.get())) cell->setInfo(unbox(data));
    }
};

}  // namespace Module::activeReward::view
