#pragma once
// The bag's cell of an other item: its icon in the quality's frame, the
// stack's count and the tick on the selected item. It shows no name.
#include <memory>
#include <string>

#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagCell.h"

namespace Module::Item::Record {
class ItemBase;
}

namespace Module::YingLingNew::YLBag::view {

class YLBagElseItem : public YLBagCell {
public:
    using Item = std::shared_ptr<::Module::Item::Record::ItemBase>;

    explicit YLBagElseItem(Item item) : _vo(std::move(item)) { setUiRPath(LAYOUT); }
    std::string className() const override { return "YLBagElseItem"; }

    void setInfo(Item item);
    void update(Item item) { setInfo(std::move(item)); }
    const Item& data() const { return _vo; }

protected:
    void refresh() override { setInfo(_vo); }

private:
    Item _vo;
};

}  // namespace Module::YingLingNew::YLBag::view
