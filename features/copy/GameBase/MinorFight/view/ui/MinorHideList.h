#pragma once
// The hidden-dungeon grid: two columns, three rows a page, one MinorHideItem
// per HideVo. Built with SimpleScroller::create<MinorHideList>(placeholder, copyVo).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::Copy::Entry::model {
class CopyVo;
}

namespace GameBase::MinorFight::view::ui {

class MinorHideList : public common::uiComponents::SimpleList {
public:
    using CopyLookup = std::function<std::shared_ptr<Module::Copy::Entry::model::CopyVo>(int32_t copyId)>;

    MinorHideList(engine::display::DisplayObject* container, CopyLookup copyVo);
    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    std::string className() const override { return "MinorHideList"; }

private:
    CopyLookup mCopyVo;
};

}  // namespace GameBase::MinorFight::view::ui
