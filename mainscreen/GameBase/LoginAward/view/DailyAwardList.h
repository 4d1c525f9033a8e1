#pragma once
// The daily award window's list of days: one row per day record (boxed
// DWItemVo values), three rows shown.
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace GameBase::LoginAward::view {

class DailyAwardList : public common::uiComponents::SimpleList {
public:
    explicit DailyAwardList(engine::display::DisplayObject* container = nullptr) : SimpleList(container) {}
    std::string className() const override { return "DailyAwardList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& record) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) override;
};

}  // namespace GameBase::LoginAward::view
