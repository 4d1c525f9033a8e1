#pragma once
// Tab 2 of the hero bag: the owned fragments as a grid, the selected row's
// hero and needed count, and compose (as many heroes as the fragments allow;
// a warning when they allow none) and details buttons.
#include <cstdint>
#include <memory>
#include <string>

#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagTab.h"

namespace Module::YingLingNew::Start::model::vo {
class MercStuff1Vo;
}

namespace Module::YingLingNew::YLBag::view {

class YLBagChipView : public YLBagTab {
public:
    using Row = std::shared_ptr<Start::model::vo::MercStuff1Vo>;
    static constexpr const char* LAYOUT = "yingling/yingling_bag_chip.ui";
    static constexpr const char* SHORT = "碎片数量不足";
    static constexpr const char* NEEDED_HEAD = "集齐";
    static constexpr const char* NEEDED_TAIL = "个可合成";

    YLBagChipView() { loadLayouts(LAYOUT); }
    std::string className() const override { return "YLBagChipView"; }

    void updateInfo() override;
    void updateList() override;
    void updateDes();
    void clickCard(const Row& row);
    void doCp();
    void showDetail();

protected:
    void onInitView() override;
    void listen(runtime::Subscriptions& bus) override;
};

}  // namespace Module::YingLingNew::YLBag::view
