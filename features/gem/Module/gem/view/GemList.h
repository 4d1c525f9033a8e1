#pragma once
// The inlay page's gem grid: a virtualised list of GemItem cells 100 by 98, two
// a row, eight visible. Its items are boxed ItemBase records (GemList::box).
#include <memory>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Item::Record {
class ItemBase;
}

namespace Module::gem::view {

class GemList : public ::common::uiComponents::LMList::LMList {
public:
    using Item = std::shared_ptr<Module::Item::Record::ItemBase>;
    GemList() : LMList(100, 98, 8, 0, 2, 1, 2, 2) {}
    std::string className() const override { return "GemList"; }

    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;

    static runtime::Value box(const Item& item);
    static Item unbox(const runtime::Value& data);
};

}  // namespace Module::gem::view
