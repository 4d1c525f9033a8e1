#pragma once
// The help pages' lists: a vertical list of one column whose items are boxed
// help records, each shown by a cell of class Cell (which takes the record and
// has setInfo).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/lang/Value.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::raiders::raidersView {

template <class Cell, class Record>
class RaidersCellList : public ::common::uiComponents::LMList::LMList {
public:
    using Row = std::shared_ptr<Record>;
    RaidersCellList(int32_t itemWidth, int32_t itemHeight, int32_t pageSize, int32_t rowGap, int32_t colSpace = 0)
        : LMList(itemWidth, itemHeight, pageSize, 0, 1, 1, rowGap, colSpace) {}

    DisplayObjectPtr fillCell(const runtime::Value& data) override { return std::make_shared<Cell>(unbox(data)); }
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override {
        if (auto* cell = dynamic_cast<Cell*>(renderer.get())) cell->setInfo(unbox(data));
    }

    static std::shared_ptr<runtime::Array> boxAll(const std::vector<Row>& rows) {
        auto items = std::make_shared<runtime::Array>();
        items->reserve(rows.size());
        for (const auto& row : rows) items->push_back(runtime::Value::box(row));
        return items;
    }
    static Row unbox(const runtime::Value& data) {
        const Row* row = data.unbox<Row>();
        return row ? *row : nullptr;
    }
};

}  // namespace Module::raiders::raidersView
