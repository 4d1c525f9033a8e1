#pragma once
// The award list pop-up's list: one wide pack cell per row, three rows shown.
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace GameBase::vip::view {

class VipAwardList : public common::uiComponents::SimpleList {
public:
    explicit VipAwardList(engine::display::DisplayObject* container = nullptr) : SimpleList(container) {}
    std::string className() const override { return "VipAwardList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& award) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& award) override;
};

}  // namespace GameBase::vip::view
