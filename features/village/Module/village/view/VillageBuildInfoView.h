#pragma once
// The information window (key 361) of the selected building: name, levels,
// pictures and values of this level and the next, the next level's
// requirements, the wood and time the next step takes, the wood demolition
// gives back; upgrade or finish at once for diamonds, demolish, close. It
// refreshes on the village's building event and every 30 frames while open.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common::uiComponents {
class BitmapEx;
class CloseEvent;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class Texture;
}

namespace Module::village::view {

class VillageBuildInfoView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "village/village_lvup.ui";
    static constexpr const char* CLASS_LAYOUT = "village/village_lvup_list.ui";
    static constexpr const char* ICON_PATH = "Assets/GoodsIcon/building/";
    static constexpr const char* MAIN_NOT_DEMOLISHED = "市政厅不能被拆除";
    static constexpr const char* MAX_LEVEL = "该建筑已达到最高等级";
    static constexpr int32_t TEXT_CANCEL = 46;
    static constexpr int32_t ALERT_WIDTH = 400, ALERT_HEIGHT = 250;
    static constexpr int32_t REFRESH_FRAMES = 30;
    static constexpr uint32_t BACKDROP = 0x77000000;
    static constexpr uint32_t WHITE = 0xFFFFFF, GREEN = 0x00FF00, RED = 0xFF0000, GREY = 0xAAAAAA;
    // The pictures stand with the middle of their bottom edge on these points of their slots.
    static constexpr double ANCHOR_X = 64, ANCHOR_Y = 96;

    VillageBuildInfoView();
    ~VillageBuildInfoView() override;
    std::string className() const override { return "VillageBuildInfoView"; }

    void setIsPop(bool value) override;
    void updateInfo();
    void updateByFrame();
    void checkNew();
    void startLvUp();
    void destory();
    // Demolishes only on the alert's explicit OK.
    void do_destory(::common::uiComponents::CloseEvent* event);
    void close();

    int32_t frame() const { return mFrame; }
    // Every picture shows the level it stands for.
    bool picturesShown() const;

protected:
    void onInitView() override;

private:
    void init();
    void addEvent();
    void removeEvent();
    void drawBg();
    void showPicture(::common::uiComponents::BitmapEx* pic, int32_t icon, double centX, double centY);
    void placePicture(::common::uiComponents::BitmapEx* pic, const std::shared_ptr<engine::textures::Texture>& texture,
                      double centX, double centY);

    ::common::uiComponents::BitmapEx* _oldPic = nullptr;
    ::common::uiComponents::BitmapEx* _newPic = nullptr;
    engine::text::TextField* _oldAttri = nullptr;
    engine::text::TextField* _newAttri = nullptr;
    engine::text::TextField* _mainLvNeed = nullptr;
    engine::text::TextField* _prosNeed = nullptr;
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _effect = nullptr;
    engine::text::TextField* _newLv = nullptr;
    engine::text::TextField* _oldLv = nullptr;
    engine::text::TextField* _time = nullptr;
    engine::text::TextField* _costDes = nullptr;
    engine::text::TextField* _cost = nullptr;
    engine::text::TextField* _breakGot = nullptr;
    ::common::uiComponents::Scale9Button* _upBtn = nullptr;
    engine::text::TextField* _speedDes = nullptr;
    engine::text::TextField* _speedCost = nullptr;
    double centX1 = 0, centY1 = 0, centX2 = 0, centY2 = 0;
    int32_t mFrame = 0;
    std::shared_ptr<engine::display::Image> _img;
    // Building pictures loaded so far, by path; the path each picture waits for.
    std::map<std::string, std::shared_ptr<engine::textures::Texture>> mPictures;
    std::map<::common::uiComponents::BitmapEx*, std::string> mWanted;
    runtime::Subscriptions mEvents;
    runtime::Subscriptions mCalls;
};

}  // namespace Module::village::view
