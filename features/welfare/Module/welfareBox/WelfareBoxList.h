#pragma once
// The award box pop-up's list: one column of 530 x 110 rows, five in view.
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::welfareBox {

class WelfareBoxList : public common::uiComponents::SimpleList {
public:
    WelfareBoxList() : SimpleList(nullptr) {}
    std::string className() const override { return "WelfareBoxList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& item) override;
};

}  // namespace Module::welfareBox
