#pragma once
// The points-exchange page's offer list: rows 595 by 124, four to a page, one column.
#include <cstdint>
#include <string>

#include "features/fairy/Module/Fairy/view/change/FairyChangeItem.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/BoxedList.h"

namespace Module::Fairy::view::change {

class FairyChangeList
    : public YingLingNew::ZhaoHuan::view::BoxedList<Module::Item::Record::ItemChangeVo, FairyChangeItem> {
public:
    using Row = Item;
    static constexpr int32_t ROW_WIDTH = 595, ROW_HEIGHT = 124, PAGE = 4;

    FairyChangeList() : BoxedList(ROW_WIDTH, ROW_HEIGHT, PAGE, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "FairyChangeList"; }

    // A row leaving the screen stops a press in progress.
    void unfillCell(const DisplayObjectPtr& renderer) override;
};

}  // namespace Module::Fairy::view::change
