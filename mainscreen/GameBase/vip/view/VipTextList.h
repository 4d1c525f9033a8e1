#pragma once
// A list of privilege lines, one VipTextCell per privilege record (records are
// boxed VipManager::Privilege values).
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace GameBase::vip::view {

class VipTextList : public common::uiComponents::SimpleList {
public:
    static constexpr int32_t BAR_GAP = -15;
    static constexpr uint32_t BG_COLOR = 0x272727;

    explicit VipTextList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "VipTextList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& record) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) override;
};

}  // namespace GameBase::vip::view
