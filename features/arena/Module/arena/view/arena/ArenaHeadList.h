/*
 * Declares the rival list together with the pair of helpers that carry rows through
 * runtime::Value. Records given to the list should be made with box, since unbox looks for exactly
 * that shared pointer type.
 */
#pragma once
// The four rivals side by side, 144 wide each; scrolling is locked by the page.
#include <cstdint>
#include <memory>
#include <string>

#include "features/arena/Module/arena/view/ArenaRows.h"
#include "ui/common/uiComponents/SimpleList.h"

namespace Socket::arena {
class SCMD5101Node;
}

namespace Module::arena::view::arena {

class ArenaHeadList : public ::common::uiComponents::SimpleList {
public:
    using Row = std::shared_ptr<Socket::arena::SCMD5101Node>;
    static constexpr int32_t CELL_WIDTH = 144;
    static constexpr int32_t CELL_HEIGHT = 330;
    // With no column gap, four cells of 144 take 576 in width.
    static constexpr int32_t COLUMNS = 4;

    explicit ArenaHeadList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "ArenaHeadList"; }

    static runtime::Value box(const Row& row) { return runtime::Value::box(row); }
    // Gives null when the value holds another type; ArenaHeadItem::update accepts null and draws
    // nothing.
    static Row unbox(const runtime::Value& data) { return Module::arena::view::unboxRow<Row::element_type>(data); }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& record) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) override;
};

}  // namespace Module::arena::view::arena
