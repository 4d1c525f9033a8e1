#pragma once
// The materials page (content key 50): the growth materials the player owns,
// items counted in the bag and heroes counted among those free to go, in
// table order, narrowed by three filters.
#include <cstdint>
#include <string>

#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLFilterPage.h"

namespace Module::YingLingNew::YLCailiao::YLStuff {

class YLStuffView : public YLFilterPage {
public:
    static constexpr int32_t KEY = 50;
    static constexpr const char* LAYOUT = "yingling/yingling_cailiao_2.ui";
    static constexpr double LIST_X = 36, LIST_Y = 90;
    static constexpr int32_t TEXT_FILTER_BUILT = 82;
    static constexpr int32_t TEXT_FILTER_PICKED = 83;
    static constexpr int32_t FILTERS = 3;

    YLStuffView();
    std::string className() const override { return "YLStuffView"; }
    void updateList() override;

protected:
    void onInitView() override;
    void listen(runtime::Subscriptions& bus) override;
};

}  // namespace Module::YingLingNew::YLCailiao::YLStuff
