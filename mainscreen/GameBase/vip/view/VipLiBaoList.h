#pragma once
// The VIP window's strip of gift packs still to buy: one row of five,
// scrolling sideways; its data are the level rows of the packs.
#include <map>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/SimpleList.h"

namespace GameBase::vip::view {

class VipLiBaoList : public common::uiComponents::SimpleList {
public:
    explicit VipLiBaoList(engine::display::DisplayObject* container = nullptr);
    ~VipLiBaoList() override;
    std::string className() const override { return "VipLiBaoList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& row) override;
    void unfillCell(const DisplayObjectPtr& cell) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) override;
    void dispose() override;

private:
    std::map<const engine::display::DisplayObject*, runtime::Subscription> mSelectListeners;
};

}  // namespace GameBase::vip::view
