#pragma once
// One paid summon kind on the summon page: its picture, texts and price; a tap
// that ended no drag summons it.
#include <cstdint>
#include <string>

#include "features/hero/Module/YingLingNew/ZhaoHuan/view/SummonKindCard.h"

namespace Module::YingLingNew::ZhaoHuan::view {

class ZhaoHuanItem : public SummonKindCard {
public:
    static constexpr const char* LAYOUT = "yingling/zhaohuan/call_item.ui";
    // The kind-2 offer's text (while the server's type value 1 is on) and the
    // full-roster warning.
    static constexpr int32_t TEXT_OFFER = 29;
    static constexpr int32_t TEXT_ROSTER_FULL = 30;
    static constexpr int32_t OFFER_KIND = 2;
    static constexpr int32_t FOUR_STAR_KIND = 3;
    static constexpr int32_t OFFER_FLAG = 1;

    explicit ZhaoHuanItem(Kind record);
    std::string className() const override { return "ZhaoHuanItem"; }

    void update(Kind record) override;
    void onZhaoHuan() override;
    // The price icon shown ("" when none) and the price text.
    std::string priceIcon() const;

protected:
    void onInitView() override;

private:
    void InitPriceIcon();
};

}  // namespace Module::YingLingNew::ZhaoHuan::view
