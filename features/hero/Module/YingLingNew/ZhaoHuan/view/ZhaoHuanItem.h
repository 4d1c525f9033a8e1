#pragma once
// One paid summon kind on the summon page: its picture, texts and price; a tap
// that ended no drag summons it.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class BitmapEx;
}
namespace Module::YingLingNew::Start::model::vo {
class MercZhaoHuanCfgVo;
}

namespace Module::YingLingNew::ZhaoHuan::view {

class ZhaoHuanItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Kind = std::shared_ptr<Start::model::vo::MercZhaoHuanCfgVo>;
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

    void update(Kind record);
    void onZhaoHuan();
    const Kind& data() const { return _Data; }
    // The price icon shown ("" when none) and the price text.
    std::string priceIcon() const;

protected:
    void onInitView() override;

private:
    void InitPriceIcon();

    Kind _Data;
    ::common::uiComponents::BitmapEx* _RoleIcon = nullptr;
    runtime::Subscription mTap;
};

}  // namespace Module::YingLingNew::ZhaoHuan::view
