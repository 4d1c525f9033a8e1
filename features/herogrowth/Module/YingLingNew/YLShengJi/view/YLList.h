#pragma once
// Partial: a card per record and "select"; the list's own look comes with its own work.
// The level-up fodder list: one YLCard per hero record, empty records included.
// Raises "select" with the touched card's record.
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace engine::display {
class DisplayObjectContainer;
}

namespace Module::YingLingNew::YLShengJi::view {

class YLList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t CELL_WIDTH = 140;
    static constexpr int32_t CELL_HEIGHT = 190;

    explicit YLList(engine::display::DisplayObjectContainer* parent = nullptr);

    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    std::string className() const override { return "YLList"; }
};

}  // namespace Module::YingLingNew::YLShengJi::view
