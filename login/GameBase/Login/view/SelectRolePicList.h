#pragma once
// The sliding list of the five-hero screen: one large card in view; the cards
// themselves are the items.
#include "ui/common/uiComponents/SimpleList.h"

namespace GameBase::Login::view {

class SelectRolePicList : public common::uiComponents::SimpleList {
public:
    explicit SelectRolePicList(engine::display::DisplayObject* placeholder);

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;

    std::string className() const override { return "SelectRolePicList"; }
};

}  // namespace GameBase::Login::view
