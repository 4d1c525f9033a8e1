#pragma once
// The content area's tab bar: one row of tabs, four in view, scrolled
// sideways. A tap on a tab raises "select" on the bar with the tab's record;
// every cell follows "select", so exactly the chosen record is selected.
#include <memory>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace GameBase::Main::view::components {

class TabList : public common::uiComponents::SimpleList {
public:
    static constexpr int32_t ROWS = 1;
    static constexpr int32_t COLUMNS = 4;
    static constexpr int32_t COL_SIDE = 127;
    static constexpr int32_t ROW_SIDE = 59;
    static constexpr int32_t COL_GAP = 10;
    // The clip reaches this far above the cells, over the badges.
    static constexpr int32_t BADGE_ROOM = 10;

    // Takes the place of `container` (a placeholder of the layout, or none).
    explicit TabList(engine::display::DisplayObject* container);

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
    void unfillCell(const DisplayObjectPtr& cell) override;
    // Ignored while a content page is being swapped.
    void onCellTouchHandler(engine::events::Event* event) override;

    std::string className() const override { return "TabList"; }

protected:
    void created() override;
};

}  // namespace GameBase::Main::view::components
