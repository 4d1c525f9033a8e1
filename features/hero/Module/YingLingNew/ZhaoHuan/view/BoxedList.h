#pragma once
// A summoning list whose items are boxed records, each shown in a cell of type
// Cell (made with its record, refreshed with update).
#include <memory>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::YingLingNew::ZhaoHuan::view {

template <class Record, class Cell>
class BoxedList : public ::common::uiComponents::LMList::LMList {
public:
    using Item = std::shared_ptr<Record>;
    using LMList::LMList;

    DisplayObjectPtr fillCell(const runtime::Value& data) override { return std::make_shared<Cell>(unbox(data)); }
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override {
        if (auto* cell = dynamic_cast<Cell*>(renderer.get())) cell->update(unbox(data));
    }

    static runtime::Value box(const Item& item) { return runtime::Value::box(item); }
    static Item unbox(const runtime::Value& data) {
        const Item* item = data.unbox<Item>();
        return item ? *item : nullptr;
    }
};

}  // namespace Module::YingLingNew::ZhaoHuan::view
