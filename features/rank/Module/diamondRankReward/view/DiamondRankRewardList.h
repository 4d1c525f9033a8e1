/*
 * Carries reward bands through the list as boxed values and turns each into a
 * DiamondRankRewardItem, newly made or refilled.
 */
#pragma once
// The bands of a diamond reward page, four rows a page.
#include <memory>
#include <string>

#include "features/rank/Module/diamondRankReward/view/DiamondRankRewardItem.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::diamondRankReward::view {

class DiamondRankRewardList : public ::common::uiComponents::LMList::LMList {
public:
    using Band = DiamondRankRewardItem::Band;
    DiamondRankRewardList() : LMList(596, 110, 4, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "DiamondRankRewardList"; }
    static runtime::Value box(const Band& band) { return runtime::Value::box(band); }
    // A value that holds no Band gives null, for which the item draws nothing.
    static Band unbox(const runtime::Value& data) {
        const Band* band = data.unbox<Band>();
        return band ? *band : nullptr;
    }
    // The item keeps the band and draws it when its layout is built.
    DisplayObjectPtr fillCell(const runtime::Value& data) override {
        return std::make_shared<DiamondRankRewardItem>(unbox(data));
    }
    // Refills the row already built; its tap handlers stay bound and use the new band.
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override {
        if (auto* cell = dynamic_cast<DiamondRankRewardItem*>(renderer.get())) cell->updateInfo(unbox(data));
    }
};

}  // namespace Module::diamondRankReward::view
