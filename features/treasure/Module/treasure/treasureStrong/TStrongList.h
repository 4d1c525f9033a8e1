#pragma once
// The strengthening page's grid of what may be fed to a treasure: three columns
// of TStrongItem cells 92 by 97, paged by nine; a tap raises "select" with the
// cell's item. Its items are boxed ItemBase records (box).
#include <memory>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Item::Record {
class ItemBase;
}

namespace Module::treasure::treasureStrong {

class TStrongList : public ::common::uiComponents::LMList::LMList {
public:
    using Item = std::shared_ptr<Module::Item::Record::ItemBase>;
    TStrongList() : LMList(92, 97, 9, 0, 3, 1, 0, 10) {}
    std::string className() const override { return "TStrongList"; }

    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    static runtime::Value box(const Item& item);
    static Item unbox(const runtime::Value& data);
};

}  // namespace Module::treasure::treasureStrong
