#pragma once
// The pop-up that reports a successful level-up, filled from the level-up
// details (1519): the hero card with its stats before and the gains, the old and
// new level, and four skill slots showing the skills open at the new level with
// the ones this level-up brought marked new. It sits on the tips layer over a
// dark mask, outside the window stack; its back button takes it away.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
class Sprite;
}  // namespace engine::display
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class Scale9Button;
}
namespace Module::YingLingNew::common {
class YLMercView;
}

namespace Module::YingLingNew::YLShengJi::view {

class YLSJTips : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "yingling/yingling_sj_tip.ui";
    static constexpr const char* SKILL_ICON_DIR = "Assets/SkillIcon/";
    static constexpr int32_t SKILL_SLOTS = 4;
    static constexpr double CARD_X = 45, CARD_Y = 18;
    static constexpr uint32_t MASK_COLOR = 0xD9000000;
    static constexpr int32_t PARENT_KEY = 1111;
    static constexpr int32_t TEXT_NEW = 1595;
    static constexpr int32_t TEXT_BACK = 1596;

    YLSJTips();
    ~YLSJTips() override;

    // True puts it on the tips layer and fills it, false takes it off; nothing before the layout is built.
    void setIsPop(bool value) override;
    bool isPop() const override;
    void showTip();
    void _btnTouchHandler();

    Module::YingLingNew::common::YLMercView* mercView() const { return _mercView.get(); }
    engine::text::TextField* oldLvText() const { return _oldLv; }
    engine::text::TextField* newLvText() const { return _newLv; }
    // Slot 1 to 4.
    engine::display::Sprite* skillSlot(int32_t slot) const { return _skillArr.at(slot - 1); }

    void dispose() override;
    std::string className() const override { return "YLSJTips"; }

protected:
    void onInitView() override;

private:
    void initEventListener();
    void drawBg();

    std::shared_ptr<Module::YingLingNew::common::YLMercView> _mercView;
    engine::text::TextField *_oldLv = nullptr, *_newLv = nullptr;
    std::array<engine::display::Sprite*, SKILL_SLOTS> _skillArr{};
    ::common::uiComponents::Scale9Button* _backBtn = nullptr;
    std::shared_ptr<engine::display::Image> _img;
    // Asked to show before the layout was built.
    bool mWanted = false;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::YLShengJi::view
