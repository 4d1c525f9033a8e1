#pragma once
// The fragment page (content key 52): the fragments the player owns, ready
// ones first, each composing into its hero.
#include <cstdint>
#include <string>

#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLMaterialPage.h"

namespace Module::YingLingNew::YLCailiao::YLChip {

class YLChipView : public YLMaterialPage {
public:
    static constexpr int32_t KEY = 52;
    static constexpr const char* LAYOUT = "yingling/yingling_cailiao.ui";
    static constexpr double LIST_X = 22, LIST_Y = 30;

    YLChipView();
    std::string className() const override { return "YLChipView"; }
    void updateList() override;

protected:
    void onInitView() override;
    void listen(runtime::Subscriptions& bus) override;
};

}  // namespace Module::YingLingNew::YLCailiao::YLChip
