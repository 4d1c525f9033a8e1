#pragma once
// One row of the building choice: a building kind's picture, name, count
// against its limit, wood cost, construction time, description and required
// main-building level, and the button that chooses it.
#include <cmath>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class BitmapEx;
}
namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}
namespace Module::village::vo {
class VillageBuildCfg;
}

namespace Module::village::view {

class VillageBuildSelectItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Cfg = std::shared_ptr<vo::VillageBuildCfg>;
    static constexpr const char* LAYOUT = "village/village_lv0_list.ui";
    static constexpr const char* ICON_PATH = "Assets/GoodsIcon/building/";
    static constexpr const char* NO_WOOD = "木材不足";
    static constexpr const char* KIND_FULL = "该类建筑数量已达上限";
    static constexpr const char* NO_SQUAD = "没有空闲的建筑小队";
    static constexpr const char* TIME_PREFIX = "cd:";
    static constexpr double PIC_SCALE = 0.8, ANCHOR_X = 40, ANCHOR_Y = 80;

    explicit VillageBuildSelectItem(Cfg cfg = nullptr);
    std::string className() const override { return "VillageBuildSelectItem"; }

    void setInfo(const Cfg& cfg);
    // Refused with a warning, or the construction is asked for and the choice closes.
    void choose(engine::events::TouchEvent* event);
    const Cfg& cfg() const { return _vo; }

protected:
    void onInitView() override;

private:
    Cfg _vo;
    engine::text::TextField* _speed = nullptr;
    engine::text::TextField* _des = nullptr;
    engine::text::TextField* _cost = nullptr;
    engine::text::TextField* _num = nullptr;
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _need_lv = nullptr;
    ::common::uiComponents::BitmapEx* _pic = nullptr;
    double centX = std::nan(""), centY = std::nan("");
    std::string mWantedPic;
    runtime::Subscriptions mCalls;
};

}  // namespace Module::village::view
