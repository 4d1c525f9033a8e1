#pragma once
// The points-exchange page's offer list: rows 595 by 124, four to a page, one column.
#include <memory>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Item::Record {
class ItemChangeVo;
}

namespace Module::Fairy::view::change {

class FairyChangeList : public ::common::uiComponents::LMList::LMList {
public:
    using Row = std::shared_ptr<Item::Record::ItemChangeVo>;
    static constexpr int32_t ROW_WIDTH = 595, ROW_HEIGHT = 124, PAGE = 4;

    FairyChangeList() : LMList(ROW_WIDTH, ROW_HEIGHT, PAGE, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "FairyChangeList"; }

    static runtime::Value box(const Row& row) { return runtime::Value::box(row); }
    static Row unbox(const runtime::Value& data);

    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    // A row leaving the screen stops a press in progress.
    void unfillCell(const DisplayObjectPtr& renderer) override;
};

}  // namespace Module::Fairy::view::change
