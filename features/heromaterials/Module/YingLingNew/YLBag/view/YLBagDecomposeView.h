#pragma once
// Tab 1 of the hero bag: every owned hero as a grid; a tap selects the hero
// for the detail area (its yield, or why it cannot go) and picks or unpicks
// it when it may go. The picks are shared with the decomposition page; each
// refresh drops the picks of heroes locked or gone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagTab.h"

namespace common::uiComponents {
class Canvas;
class Scale9Button;
}  // namespace common::uiComponents
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::YLBag::view {

class YLBagDecomposeView : public YLBagTab {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;
    static constexpr const char* LAYOUT = "yingling/yingling_bag_decompose.ui";
    // The hero never shown in the bag.
    static constexpr int32_t HIDDEN_HERO = 1000;

    YLBagDecomposeView() { loadLayouts(LAYOUT); }
    std::string className() const override { return "YLBagDecomposeView"; }

    void updateInfo() override;
    void updateList() override;
    void updateDes();
    std::vector<Merc> getDecomposeArr() const;
    void clickCard(const Merc& merc);
    void selectAll();
    void setSelectType(bool on);
    void decompose();
    void showDetail();
    bool selectAllOn() const { return _selectAll; }
    engine::text::TextField* countText() const { return _selectNum; }
    ::common::uiComponents::Canvas* countBackground() const { return _selectNumBg; }
    ::common::uiComponents::Scale9Button* selectButton() const { return _selectBtn; }

    void dispose() override;

protected:
    void onInitView() override;
    void listen(runtime::Subscriptions& bus) override;

private:
    engine::text::TextField* _selectNum = nullptr;
    ::common::uiComponents::Canvas* _selectNumBg = nullptr;
    ::common::uiComponents::Scale9Button* _selectBtn = nullptr;
    bool _selectAll = false;
    runtime::Subscriptions mAlerts;
};

}  // namespace Module::YingLingNew::YLBag::view
