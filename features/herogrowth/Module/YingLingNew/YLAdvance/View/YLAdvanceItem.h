#pragma once
// One advancement slot: the picture of its slot type, highlighted when it shows
// the type the hero collects, and a slot-machine reel that spins through the
// types 1 to 8, slowing step by step, until it may stop on its final type. A
// stop raises "MERC_SHOW_ADVANCE_RUN_COUNTER" on the bus, once per spin.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Display {
class EffectMovie;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents
namespace engine::display {
class Sprite;
}
namespace engine::textures {
class Texture;
}

namespace Module::YingLingNew::YLAdvance::View {

class YLAdvanceItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "yingling/yingling_jinjie_item.ui";
    static constexpr const char* PICTURE_DIR = "Assets/GoodsIcon/advance/";
    static constexpr int32_t TYPES = 8;
    // A reel step moves the pictures this far down.
    static constexpr double STEP_Y = 40;
    // Seconds of a step: the first at most MAX_START (at least MIN_START), each
    // next one SLOW_DOWN longer; the reel stops on its type once a step is above STOP_AFTER.
    static constexpr double MIN_START = 0.01, MAX_START = 0.05, SLOW_DOWN = 0.03, STOP_AFTER = 0.15;
    static constexpr int32_t BLINK_STEPS = 7;
    static constexpr double BLINK_SECONDS = 0.05;
    static constexpr const char* FLASH = "Assets/Ui/yingling/effect/hc3.atf";
    static constexpr double FLASH_SECONDS = 0.4, FLASH_SCALE = 0.6, FLASH_X = 3, FLASH_Y = 3;
    static constexpr int32_t FLASH_FRAME_RATE = 21;
    static constexpr int32_t STAR_ON = 5, STAR_OFF = 1;

    YLAdvanceItem();
    ~YLAdvanceItem() override;

    // Shows a type at rest (0: empty).
    void setInfo(int32_t pic);
    // Spins to `final`; a final type of 0 is not on the reel: the slot shows empty at once.
    void run(int32_t final);
    // The level-up flash.
    void PlayEffect();
    // Ends a spin, a blink and a flash without a stop event (the page leaves).
    void stop();

    // The type after `type` on the reel: 1 to 8 round.
    static int32_t nextType(int32_t type) { return type >= 1 && type < TYPES ? type + 1 : 1; }
    static std::string picturePath(int32_t type) { return PICTURE_DIR + std::to_string(type) + ".png"; }

    int32_t cur() const { return _cur; }
    int32_t next() const { return _next; }
    int32_t finalType() const { return _final; }
    double stepSeconds() const { return speed; }
    bool spinning() const { return mSpinning; }
    bool highlighted() const;
    bool blinking() const { return mBlinking; }
    const std::shared_ptr<::common::Display::EffectMovie>& flash() const { return _CircleEff; }

    void dispose() override;
    // Also lets go of the reel's pictures: the store gets them back.
    void releaseTextures(ModuleBaseView* target = nullptr, ModuleBaseView* currentTarget = nullptr) override;
    std::string className() const override { return "YLAdvanceItem"; }

protected:
    void onInitView() override;

private:
    void do_run();
    void blink();
    // Ends the reel's and the blink's pooled tweens.
    void endMoves();
    // "MERC_SHOW_ADVANCE_RUN_COUNTER" on the bus: the slot's one notice, made once.
    void notifyStop();
    void showPicture(::common::uiComponents::BitmapEx* pic, int32_t type);
    // Loads the reel's pictures once, so its steps show them without a load.
    void takeReelPictures();
    void removeFlash();

    int32_t _cur = 0;
    int32_t _next = 0;
    int32_t _final = 0;
    double speed = 0;
    bool _isBilck = false;
    int32_t _blickCount = 0;
    bool mSpinning = false;
    bool mBlinking = false;
    ::common::uiComponents::Canvas* _tab = nullptr;
    engine::display::Sprite* _picGroup = nullptr;
    ::common::uiComponents::BitmapEx* _pic = nullptr;
    ::common::uiComponents::BitmapEx* _pic2 = nullptr;
    engine::display::DisplayObject* _blick = nullptr;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    double startX = 0, startY = 0, endX = 0, endY = 0;
    runtime::Subscriptions mFlash;
    // The reel's pictures by type once taken; asked for at the first spin.
    std::array<std::shared_ptr<engine::textures::Texture>, TYPES + 1> mReelPictures;
    bool mReelPicturesAsked = false;
    // A step's and a blink step's end, made once: the reel's and the blink's
    // steps are pooled tweens (ended by endMoves), guarded by mLife.
    std::shared_ptr<const runtime::Function> mStepDone;
    std::shared_ptr<const runtime::Function> mBlinkDone;
    ::common::Events::ParamEvent mStopNotice{Start::controller::YLCommonEvent::MERC_SHOW_ADVANCE_RUN_COUNTER};
    bool mNotifying = false;
    runtime::Subscriptions mLife;
};

}  // namespace Module::YingLingNew::YLAdvance::View
