#pragma once
// Tab 3 of the hero bag: the player's other items as a grid, one cell per
// stack, with the selected item's name and description. It only shows.
#include <memory>
#include <string>

#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagTab.h"

namespace Module::Item::Record {
class ItemBase;
}

namespace Module::YingLingNew::YLBag::view {

class YLBagElseView : public YLBagTab {
public:
    using Item = std::shared_ptr<::Module::Item::Record::ItemBase>;
    static constexpr const char* LAYOUT = "yingling/yingling_bag_else.ui";

    YLBagElseView() { loadLayouts(LAYOUT); }
    std::string className() const override { return "YLBagElseView"; }

    void updateInfo() override;
    void updateList() override;
    void updateDes();
    void clickCard(const Item& item);

protected:
    void onInitView() override;
    void listen(runtime::Subscriptions& bus) override;
};

}  // namespace Module::YingLingNew::YLBag::view
