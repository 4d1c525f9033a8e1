#pragma once
// The level-up and breakthrough fodder list: one YLCard per hero record, empty
// records included, four in view one under the other, overlapping by 3 units.
// Raises "select" with the touched card's record.
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace engine::display {
class DisplayObjectContainer;
}

namespace Module::YingLingNew::YLShengJi::view {

class YLList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t CELL_WIDTH = 301;
    static constexpr int32_t CELL_HEIGHT = 126;
    static constexpr int32_t PAGE_SIZE = 4;
    static constexpr int32_t ROW_SPACE = -3;

    // The container is not used.
    explicit YLList(engine::display::DisplayObjectContainer* parent = nullptr);

    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    std::string className() const override { return "YLList"; }
};

}  // namespace Module::YingLingNew::YLShengJi::view
