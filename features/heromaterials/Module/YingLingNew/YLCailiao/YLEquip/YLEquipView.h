#pragma once
// The hero equipment page (content key 65): every piece of equipment held,
// worn or not, best first. It only shows.
#include <cstdint>
#include <string>

#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLMaterialPage.h"

namespace Module::YingLingNew::YLCailiao::YLEquip {

class YLEquipView : public YLMaterialPage {
public:
    static constexpr int32_t KEY = 65;
    static constexpr const char* LAYOUT = "yingling/yingling_cailiao.ui";
    static constexpr double LIST_X = 26, LIST_Y = 30;

    YLEquipView();
    std::string className() const override { return "YLEquipView"; }
    void updateList() override;

protected:
    void onInitView() override;
    void listen(runtime::Subscriptions& bus) override;
};

}  // namespace Module::YingLingNew::YLCailiao::YLEquip
