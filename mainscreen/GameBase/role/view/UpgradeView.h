#pragma once
// The level-up prompt's layer on the tips layer: a dimming mask that takes
// every touch, the tip centred above it and a short level-up effect. While it
// shows, the newcomer guide ignores taps.
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "mainscreen/GameBase/role/view/UpgradeTip.h"
#include "services/common/Singleton/Singleton.h"

namespace engine::display {
class Image;
}

namespace GameBase::role::view {

class UpgradeView : public engine::display::Sprite {
    VELMORA_SINGLETON_WITH_TEXT(UpgradeView, Shared, instance, Account, "single instance error .UpgradeView")
public:
    static constexpr uint32_t MASK_COLOR = 0x88000000;
    static constexpr const char* EFFECT = "Assets/Effects/ui/levelUp/sjktx.atf";
    static constexpr double EFFECT_SECONDS = 0.5;
    static constexpr int32_t EFFECT_FRAME_RATE = 21;
    static constexpr double EFFECT_X = -12, EFFECT_Y = -19;

    // The prompt layer when it exists (null otherwise).
    static std::shared_ptr<UpgradeView> existing();
    // resetInstance(): hides and drops the layer and the tip (tests, the mediator's teardown).
    void endSingleton();

    UpgradeView();
    std::string className() const override { return "UpgradeView"; }

    void setData(const LevelUp& record);
    void show();
    void hide();
    void PlayEffectOn(engine::display::DisplayObject* target);

    const std::shared_ptr<UpgradeTip>& view() const { return _view; }
    bool shown() const;

private:
    std::shared_ptr<engine::display::Image> mask;
    std::shared_ptr<UpgradeTip> _view;
};

}  // namespace GameBase::role::view
