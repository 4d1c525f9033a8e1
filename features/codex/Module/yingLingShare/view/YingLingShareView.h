#pragma once
// The hero share card, on the tips layer over a dimmed stage: the new hero's
// small card, name with stars, points, introduction and bonds. It fades in
// over 20 frames; closing brings the next waiting hero in place, or hides it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}
namespace Module::YingLingNew::common {
class YLSMercView;
}

namespace Module::yingLingShare::view {

class YingLingComboList;

class YingLingShareView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "yingLingShare/yl_share.ui";
    static constexpr uint32_t DIM_COLOR = 0xB9000000;
    static constexpr int32_t FADE_FRAMES = 20;
    static constexpr double FADE_STEP = 0.05;
    static constexpr int32_t TEXT_POINT = 1611, TEXT_STAR = 1612;

    YingLingShareView();
    ~YingLingShareView() override;
    std::string className() const override { return "YingLingShareView"; }

    void setIsPop(bool value) override;
    bool isPop() const override;
    void showSkinSllowly();
    void updateMercInfo();
    void closeHandler();
    void closeView();
    void shareHandler() {}

    int32_t fadeCount() const { return _count; }
    const std::string& shareDescribe() const { return _shareDescribe; }
    YingLingComboList* comboList() const { return _comboList.get(); }
    const std::shared_ptr<YingLingNew::common::YLSMercView>& merc() const { return _merc; }

protected:
    void onInitView() override;

private:
    void drawBg();

    std::shared_ptr<YingLingNew::common::YLSMercView> _merc;
    std::shared_ptr<YingLingComboList> _comboList;
    std::shared_ptr<engine::display::Image> _img;
    int32_t _count = 0;
    std::string _shareDescribe;
    runtime::Subscription mFade;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::yingLingShare::view
