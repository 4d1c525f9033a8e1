#pragma once
// The race page's rows: one column of 595 x 105 cells, four in view, 10 apart.
#include <memory>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::chongBang::view {

class ChongBangList : public ::common::uiComponents::SimpleList {
public:
    explicit ChongBangList(engine::display::DisplayObject* list = nullptr) : SimpleList(list) {}
    std::string className() const override { return "ChongBangList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& item) override;
};

}  // namespace Module::chongBang::view
