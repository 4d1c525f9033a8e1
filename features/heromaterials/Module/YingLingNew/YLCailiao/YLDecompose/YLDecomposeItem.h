#pragma once
// One hero on the decomposition page: the hero, what decomposing it yields,
// the tick frame when it may be decomposed and the tick when it is picked.
// Its portrait opens the hero's details.
#include <cstdint>
#include <memory>
#include <string>

#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::YLCailiao::YLDecompose {

class YLDecomposeItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;
    static constexpr const char* LAYOUT = "yingling/yingling_decompose.ui";
    static constexpr const char* TEAM_TEXTURE = "YL_icon_czz";
    static constexpr const char* ATLAS = "main";

    explicit YLDecomposeItem(Merc merc);
    std::string className() const override { return "YLDecomposeItem"; }

    void setInfo(Merc merc);
    void update(Merc merc) { setInfo(std::move(merc)); }
    const Merc& data() const { return _vo; }
    void onPicTouchHandler();

protected:
    void onInitView() override;

private:
    Merc _vo;
    engine::text::TextField *_name = nullptr, *_lv = nullptr, *_merCost = nullptr, *_des = nullptr;
    ::common::uiComponents::Canvas *_career = nullptr, *_gou = nullptr, *_gouBg = nullptr, *_gouBg1 = nullptr,
                                   *_itemTab = nullptr, *_rankTab = nullptr, *_jy = nullptr;
    ::common::uiComponents::BitmapEx* _tips = nullptr;
    YLCailiaoViews::Stars _starArr{};
    runtime::Subscriptions mTouches;
};

}  // namespace Module::YingLingNew::YLCailiao::YLDecompose
