#pragma once
// One position of the village grid in one of three looks: empty (an add
// sign), a standing building (picture, name and level, a mark while the
// player has not looked at it), or a building whose construction or upgrade
// runs (bar, time left, a speed-up for diamonds). It also carries the
// position's circle highlight. The same class serves as the drag copy and the
// two slide carriers of the grid page, which set `is_moving` through
// setPicVis while a building is lifted.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::villageCmd {
class SCMD5020Info;
}
namespace common::Display {
class EffectMovie;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents
namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}

namespace Module::village::view {

class VillageBuildingItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Record = std::shared_ptr<Socket::villageCmd::SCMD5020Info>;
    static constexpr const char* LAYOUT = "village/village_building.ui";
    static constexpr const char* ICON_PATH = "Assets/GoodsIcon/building/";
    static constexpr const char* CIRCLE_EFFECT = "Assets/Ui/village/effect/frame.atf";
    // Bar styles: a first construction, an upgrade.
    static constexpr const char* BAR_BUILD = "Canvas12";
    static constexpr const char* BAR_UPGRADE = "Canvas11";
    static constexpr double EFFECT_X = -13, EFFECT_Y = 55;
    // The picture stands with the middle of its bottom edge this far into its layout box.
    static constexpr double ANCHOR_X = 40, ANCHOR_Y = 80;

    explicit VillageBuildingItem(Record vo = nullptr);
    ~VillageBuildingItem() override;
    std::string className() const override { return "VillageBuildingItem"; }
    void releaseTextures(ModuleBaseView* target = nullptr, ModuleBaseView* currentTarget = nullptr) override;

    // The work's share done at `nowMs` (server milliseconds) of a work from
    // `start` to `finish` (server seconds), 0 to 1; a work without length is done.
    static double progress(double nowMs, int32_t start, int32_t finish);
    // Whether the work ending at `finish` (server seconds) has ended at `nowMs`.
    static bool finished(double nowMs, int32_t finish);

    // A record, or null for an empty position; ignored while `is_moving`.
    void setInfo(const Record& vo);
    // Hides the building while it is lifted (and keeps refreshes away) or lets it show again.
    void setPicVis(bool visible);
    void PlayEffect();
    void OnCircleEffEnd();
    void speedUp(engine::events::TouchEvent* event);

    const Record& vo() const { return _vo; }
    bool effectPlaying() const { return _CircleEff != nullptr; }
    // Nothing the slot shows still waits for its picture or its highlight's clip.
    bool settled() const;

    int32_t pos = 0;
    bool is_moving = false;

protected:
    void onInitView() override;

private:
    void init();
    void showEmpty();
    void showPicture(int32_t icon);

    Record _vo;
    engine::text::TextField* _des = nullptr;
    engine::text::TextField* _name = nullptr;
    ::common::uiComponents::BitmapEx* _nameBg = nullptr;
    ::common::uiComponents::BitmapEx* _pic = nullptr;
    ::common::uiComponents::Canvas* _bar = nullptr;
    ::common::uiComponents::Canvas* _barBg = nullptr;
    engine::display::DisplayObject* _addBtn = nullptr;
    engine::display::DisplayObject* _addBg = nullptr;
    ::common::uiComponents::Canvas* _new = nullptr;
    double centX = 0, centY = 0;
    engine::display::DisplayObject* _speedBtn = nullptr;
    engine::text::TextField* _speedTxt = nullptr;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    // The ended loop, hidden, shown again by the next play.
    std::shared_ptr<::common::Display::EffectMovie> mSpareEff;
    // The picture asked for last; a late arrival of another one is not shown.
    std::string mWantedPic;
    std::string mPlacedPic;
    int32_t mWantedIcon = 0;
    // The configuration id last logged as missing, so a refresh does not log it again.
    int32_t mMissingCfg = 0;
    runtime::Subscriptions mCalls;
    runtime::Subscriptions mEffect;
};

}  // namespace Module::village::view
