#pragma once
// A one-cell scrolling list whose entry is a ready-made display object (the
// result pop-up's icon grid): the entry itself is the cell.
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace engine::display {
class DisplayObjectContainer;
}

namespace GameBase::MinorFight::view::ui {

class ScrollerContainer : public common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t CELL_SIZE = 400;

    explicit ScrollerContainer(engine::display::DisplayObjectContainer* container = nullptr);

    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    std::string className() const override { return "ScrollerContainer"; }
};

}  // namespace GameBase::MinorFight::view::ui
